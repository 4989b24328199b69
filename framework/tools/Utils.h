#pragma once

#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/DedicatedServerLifecycle.h"
#include "framework/tools/ReplacingFile.h"
#include "platform/async/Task.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/serial/NrbfDocument.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{
class Sprite;
}

namespace Vantrel::Tools
{

// Small operations shared by several subsystems: files, scene-tree searches, hash keys, URL joining, the
// runner tag's rich text, guards that turn a failing button action into the message popup, and the dedicated
// server's final report. No state of its own. Tasks continue on the main thread.
class Utils
{
public:
    Utils() = delete;

    // ---- JSON files (the object's nlohmann to_json / from_json, found by argument-dependent lookup)

    template <class T> static T Deserialize(const std::string& text)
    {
        return nlohmann::json::parse(text).get<T>();
    }
    // Every file directly in the folder whose name matches the pattern ('*' any run, '?' one character), in
    // the order the file system lists them; one entry per file.
    template <class T>
    static std::vector<T> Deserialize(const std::string& fullPath, const std::string& searchPattern)
    {
        std::vector<T> result;
        for (const std::filesystem::path& file : MatchingFiles(fullPath, searchPattern))
        {
            result.push_back(Deserialize<T>(ReadAllText(file)));
        }
        return result;
    }
    // Writes the compact JSON text of data as UTF-8, replacing the file's contents as a whole.
    template <class T> static void Serialize(const std::string& fullPath, const T& data)
    {
        WriteAllText(fullPath, nlohmann::json(data).dump());
    }

    // ---- binary serialisation stream files

    // Writes the document as one binary serialisation stream, replacing the file's contents as a whole. The
    // temporary file is opened and the document encoded on the caller's frame (a failure to open fails the
    // task at once); the bytes are written and the file replaced on the thread pool.
    static Platform::Task<void> WriteToFile(Platform::Serial::NrbfDocument document, std::string path);
    // The same for an object that converts itself: ToNrbfDocument(data), found by argument-dependent lookup.
    template <class T>
    requires requires(const T& data)
    {
        {
            ToNrbfDocument(data)
            } -> std::convertible_to<Platform::Serial::NrbfDocument>;
    }
    static Platform::Task<void> WriteToFile(const T& data, std::string path)
    {
        return WriteToFile(Platform::Serial::NrbfDocument(ToNrbfDocument(data)), std::move(path));
    }
    // Writes already encoded bytes the same way.
    static Platform::Task<void> WriteBytesToFile(std::vector<std::uint8_t> bytes, std::string path);

    // Copies every byte of src into dst, replacing dst as a whole. The source is opened for reading only;
    // when it cannot be opened the task fails and dst is never touched.
    static Platform::Task<void> CopyFile(std::string src, std::string dst);

    // ---- scene tree

    // The first descendant (depth first, children in order) whose object name equals childName; parent
    // itself is never compared. Null when there is none (or parent is null).
    static Platform::Transform* RecursiveFindChild(const Platform::Transform* parent,
                                                   std::string_view childName);
    // Sets the local scale of every descendant of parent (not parent), parents before their children.
    static void RecursiveSetScaleChild(const Platform::Transform& parent, const Platform::Vector3& scale);

    // ---- keys and texts

    // The first `digits` characters of the hash text of the current UTC time written as yyyyMMddHHmmssfff.
    // std::out_of_range when digits is negative or longer than the hash text.
    static std::string GenerateUniqueHashKey(int digits);
    static std::string GenerateUniqueHashKey(int digits, std::chrono::system_clock::time_point utcNow);
    // The UTC time as yyyyMMddHHmmssfff.
    static std::string FormatKeyTime(std::chrono::system_clock::time_point utcNow);
    // The SHA-256 digest of the text's bytes, each of the 32 byte values written in unsigned decimal one
    // after the other (32 to 96 digits).
    static std::string ComputeSHA256Hash(std::string_view input);
    // Joins the parts with single '/' separators (see the implementation for the exact rules).
    static std::string UrlCombine(std::initializer_list<std::string_view> parts);
    template <class... Parts>
    requires(std::is_convertible_v<const Parts&, std::string_view>&&...) static std::string
        UrlCombine(const Parts&... parts)
    {
        return UrlCombine({std::string_view(parts)...});
    }
    // The application's version text as set in the build.
    static std::string GetAppVersion();
    // "name<color=#RRGGBB>#tag</color>" for "name#tag"; the text itself without a '#'; "" for "".
    static std::string RunnerTagToRichText(std::string_view runnerTag, const Platform::Color& tagColor);

    // ---- sprites from image bytes

    // Null for an empty array; otherwise a new 32-bit RGBA texture without mipmaps holding the decoded PNG or
    // JPEG picture and a sprite covering all of it, pivot at the bottom-left corner, default pixels per unit.
    // Bytes that do not decode are not reported (the texture stays as it was made).
    static std::shared_ptr<Platform::Sprite> GetSprite(const std::vector<std::uint8_t>& bytes);
    // Reads the file's bytes on the thread pool and returns GetSprite of them.
    static Platform::Task<std::shared_ptr<Platform::Sprite>> GetSpriteAsync(std::string spritePath);

    // ---- dedicated server

    // Logs "QuitAfterReporting begin: <state>" to the engine log, hands the state to the orchestrator client
    // (the loaded ILifecycleReporter), waits frame by frame until nothing waits to be reported and nothing
    // is in flight, logs "QuitAfterReporting end" and quits: with exit code 1 after Failed, 0 otherwise.
    static Platform::Task<void> QuitAfterReporting(Core::DedicatedServerLifecycle lifecycle);

    // ---- button guards

    // A listener that runs action; an error is logged with DebugPrint::LogError and opens the message popup
    // with msg (not awaited); nothing leaves the listener. An action that returns a task is run through
    // PopupOnErrorAsync without waiting.
    template <class F>
    requires std::is_invocable_v<F&>
    static std::function<void()> PopupOnError(F action, std::string msg)
    {
        using R = std::invoke_result_t<F&>;
        if constexpr (std::is_same_v<R, Platform::Task<void>>)
        {
            return [action = std::move(action), msg = std::move(msg)]() mutable
            { PopupOnErrorAsync(std::function<Platform::Task<void>()>(action), msg, {}).Forget(); };
        }
        else
        {
            return [action = std::move(action), msg = std::move(msg)]() mutable
            { RunGuarded(std::function<void()>([&action] { (void)action(); }), msg); };
        }
    }
    // Runs and awaits action; true when it completes; on any error (a cancellation included) logs it, opens
    // the popup with msg and onClose (not awaited) and returns false.
    static Platform::Task<bool> PopupOnErrorAsync(std::function<Platform::Task<void>()> action,
                                                  std::string msg, AnnouncementPopup::OnClose onClose);

    // ---- helpers of the above, usable on their own

    static std::string ReadAllText(const std::filesystem::path& path);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    static std::vector<std::filesystem::path> MatchingFiles(const std::string& folder,
                                                            const std::string& searchPattern);
    // '*' matches any run of characters, '?' exactly one.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);
    // The text of a failure for the log.
    static std::string DescribeFailure(const std::exception_ptr& failure);

private:
    static void RunGuarded(const std::function<void()>& action, const std::string& msg);
};

} // namespace Vantrel::Tools
