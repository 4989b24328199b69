/*
 * Implements the shared helpers for files, scene trees, keys, texts, sprites, server shutdown and
 * guarded actions. Whole-file writes go through ReplacingFile: the content is streamed first and
 * Commit comes last. The task-based file functions open their files in the coroutine, leave the
 * slow work to the thread pool and await it, so the coroutine frame outlives the job. Hash keys
 * are a chain: the time is formatted, hashed, and cut to length. Both button guards use
 * DescribeFailure for the log and show the caller's message in a popup.
 */
#include "framework/tools/Utils.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/ILifecycleReporter.h"
#include "platform/async/ThreadSwitch.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/serial/NrbfWriter.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace Vantrel::Tools
{

using Platform::Task;

namespace
{

// Searches a child's whole subtree before its next sibling, so a match deep under the first child
// wins over a direct second child of the same name.
Platform::Transform* FindChildDepthFirst(const Platform::Transform& parent, std::string_view childName)
{
    for (Platform::Transform* child : parent.Children())
    {
        if (child->gameObject().Name() == childName)
        {
            return child;
        }
        if (Platform::Transform* found = FindChildDepthFirst(*child, childName))
        {
            return found;
        }
    }
    return nullptr;
}

void WriteAll(std::ostream& stream, const std::uint8_t* data, std::size_t size)
{
    stream.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace

// ---- files ------------------------------------------------------------------------------------------------

std::string Utils::ReadAllText(const std::filesystem::path& path)
{
    // Binary mode keeps every byte as it is, which GetSpriteAsync relies on to read pictures
    // through this function.
    std::ifstream stream(path, std::ios::binary | std::ios::in);
    if (!stream.is_open())
    {
        // A failed open may leave errno at 0, which would make an error code meaning success;
        // ENOENT stands in for it.
        throw std::filesystem::filesystem_error(
            "Cannot open the file", path,
            std::error_code(errno != 0 ? errno : ENOENT, std::generic_category()));
    }
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void Utils::WriteAllText(const std::filesystem::path& path, std::string_view text)
{
    ReplacingFile file(path);
    file.Stream().write(text.data(), static_cast<std::streamsize>(text.size()));
    file.Commit();
}

bool Utils::MatchesPattern(std::string_view name, std::string_view pattern)
{
    // Iterative wildcard match with one back-tracking point for the last '*'.
    std::size_t n = 0;
    std::size_t p = 0;
    // npos means that no '*' has been met yet, so a mismatch is final.
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n]))
        {
            ++n;
            ++p;
        }
        else if (p < pattern.size() && pattern[p] == '*')
        {
            // The star first takes an empty run; starN remembers where in the name that run ends.
            starP = p++;
            starN = n;
        }
        else if (starP != std::string_view::npos)
        {
            // On a mismatch the last star takes one more character and matching resumes just after
            // it. With "aXbXc" and "a*Xc" the first X fits but b is not c, so the star grows over
            // X and then b, and the second X and c complete the match.
            p = starP + 1;
            n = ++starN;
        }
        else
        {
            return false;
        }
    }
    // The name is used up, so the remaining pattern may only be stars, each taking nothing: "ab"
    // fits "ab*", but against "abc" p stops at 2 of 3 and the result is false.
    while (p < pattern.size() && pattern[p] == '*')
    {
        ++p;
    }
    return p == pattern.size();
}

std::vector<std::filesystem::path> Utils::MatchingFiles(const std::string& folder,
                                                        const std::string& searchPattern)
{
    std::vector<std::filesystem::path> files;
    // A folder that cannot be opened throws filesystem_error here. Links to regular files are
    // listed too, because is_regular_file follows them.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.is_regular_file() && MatchesPattern(entry.path().filename().string(), searchPattern))
        {
            files.push_back(entry.path());
        }
    }
    return files;
}

Task<void> Utils::WriteToFile(Platform::Serial::NrbfDocument document, std::string path)
{
    // Opening fails the task at once (no wait has happened yet).
    auto file = std::make_shared<ReplacingFile>(path);
    // Lives in the coroutine frame, and the pool job refers to it there; this holds because the
    // frame stays suspended at the co_await until the job is done.
    std::vector<std::uint8_t> bytes;
    std::exception_ptr encodeFailure;
    try
    {
        bytes = Platform::Serial::NrbfWriter::Write(document);
    }
    catch (...)
    {
        // Kept instead of thrown at once, so that the pool job can still discard the temporary
        // file; a co_await is not allowed inside a catch block.
        encodeFailure = std::current_exception();
    }
    // g++ 12 destroys a temporary argument of a coroutine called inside a co_await expression twice, so
    // every such task is named first.
    const bool encoded = !encodeFailure;
    Task<void> write = Platform::RunOnThreadPool(
        [file, &bytes, encoded]
        {
            if (!encoded)
            {
                // The target keeps its content; only the temporary file goes.
                file->Discard();
                return;
            }
            WriteAll(file->Stream(), bytes.data(), bytes.size());
            file->Commit();
        });
    co_await write;
    // The encoding error reaches the caller only after the discard has finished.
    if (encodeFailure)
    {
        std::rethrow_exception(encodeFailure);
    }
}

Task<void> Utils::WriteBytesToFile(std::vector<std::uint8_t> bytes, std::string path)
{
    auto file = std::make_shared<ReplacingFile>(path);
    // The job may refer to bytes because the by-value parameter belongs to this coroutine's frame,
    // which waits for the job below.
    Task<void> write = Platform::RunOnThreadPool(
        [file, &bytes]
        {
            WriteAll(file->Stream(), bytes.data(), bytes.size());
            file->Commit();
        });
    co_await write;
}

Task<void> Utils::CopyFile(std::string src, std::string dst)
{
    // The source is only read, so a read-only source copies and the source is never changed.
    auto source = std::make_shared<std::ifstream>(src, std::ios::binary | std::ios::in);
    if (!source->is_open())
    {
        throw std::filesystem::filesystem_error(
            "Cannot open the file", src,
            std::error_code(errno != 0 ? errno : ENOENT, std::generic_category()));
    }
    // Created only after the source is known to be open, so a missing source ends the task before
    // any temporary file is made.
    auto target = std::make_shared<ReplacingFile>(dst);
    Task<void> copy = Platform::RunOnThreadPool(
        [source, target, src]
        {
            target->Stream() << source->rdbuf();
            const bool readFailed = source->bad();
            source->close();
            if (readFailed)
            {
                target->Discard();
                throw std::filesystem::filesystem_error("Cannot read the file", src,
                                                        std::make_error_code(std::errc::io_error));
            }
            target->Commit();
        });
    co_await copy;
}

// ---- scene tree -------------------------------------------------------------------------------------------

Platform::Transform* Utils::RecursiveFindChild(const Platform::Transform* parent, std::string_view childName)
{
    if (parent == nullptr)
    {
        return nullptr;
    }
    return FindChildDepthFirst(*parent, childName);
}

void Utils::RecursiveSetScaleChild(const Platform::Transform& parent, const Platform::Vector3& scale)
{
    for (Platform::Transform* child : parent.Children())
    {
        // Local scales multiply down the tree: with a scale of 2, a child appears at 2 and a
        // grandchild at 4 relative to parent.
        child->SetLocalScale(scale);
        RecursiveSetScaleChild(*child, scale);
    }
}

// ---- keys and texts ---------------------------------------------------------------------------------------

std::string Utils::FormatKeyTime(std::chrono::system_clock::time_point utcNow)
{
    using namespace std::chrono;
    // Midnight of the UTC day. Rounding down instead of toward zero keeps the time of day
    // non-negative even for times before the clock's epoch.
    const auto days = floor<std::chrono::days>(utcNow);
    const year_month_day date{days};
    // Milliseconds are the finest part kept; 07:08:09.045 ends the text with 070809045. The zero
    // padding in the format keeps each field at a fixed width.
    const hh_mm_ss time{floor<milliseconds>(utcNow - days)};
    const int year = static_cast<int>(date.year());
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%04d%02u%02u%02d%02d%02d%03d", year,
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return buffer;
}

std::string Utils::GenerateUniqueHashKey(int digits)
{
    return GenerateUniqueHashKey(digits, std::chrono::system_clock::now());
}

// The result depends only on digits and on utcNow cut to milliseconds, so equal inputs give equal
// keys.
std::string Utils::GenerateUniqueHashKey(int digits, std::chrono::system_clock::time_point utcNow)
{
    const std::string hash = ComputeSHA256Hash(FormatKeyTime(utcNow));
    // The hash text has 32 to 96 characters, so up to 32 digits fit every hash, while a larger
    // number depends on the digest's bytes. Zero is accepted and gives an empty key.
    if (digits < 0 || static_cast<std::size_t>(digits) > hash.size())
    {
        throw std::out_of_range("Index and length must refer to a location within the string. (Parameter "
                                "'length')");
    }
    return hash.substr(0, static_cast<std::size_t>(digits));
}

std::string Utils::ComputeSHA256Hash(std::string_view input)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    {
        throw std::runtime_error("SHA-256 digest failed");
    }
    std::string text;
    // A byte needs at most three decimal digits, so the text never outgrows this reservation.
    text.reserve(length * 3);
    for (unsigned int i = 0; i < length; ++i)
    {
        // No padding or separator is added: the bytes 7, 200 and 15 become "720015". Changing this
        // would change every key derived from the hash.
        text += std::to_string(static_cast<unsigned>(digest[i]));
    }
    return text;
}

std::string Utils::UrlCombine(std::initializer_list<std::string_view> parts)
{
    std::string result;
    for (std::string_view part : parts)
    {
        // Empty parts at the start are skipped without a separator, and the first non-empty part
        // is taken as it stands, leading slashes included.
        if (result.empty())
        {
            result.assign(part);
            continue;
        }
        // Slashes are trimmed on both sides of the joint only: "root/", "/a/" and "b" give
        // "root/a/b". A slash at the end of the last part stays, and a first part of "/" followed
        // by "a" gives "/a".
        while (!result.empty() && result.back() == '/')
        {
            result.pop_back();
        }
        while (!part.empty() && part.front() == '/')
        {
            part.remove_prefix(1);
        }
        // Added for an empty later part as well, so "root" and "" give "root/".
        result += '/';
        result.append(part);
    }
    return result;
}

std::string Utils::GetAppVersion()
{
    return Platform::Application::Version();
}

std::string Utils::RunnerTagToRichText(std::string_view runnerTag, const Platform::Color& tagColor)
{
    if (runnerTag.empty())
    {
        return {};
    }
    const std::size_t first = runnerTag.find('#');
    if (first == std::string_view::npos)
    {
        return std::string(runnerTag);
    }
    const std::string_view name = runnerTag.substr(0, first);
    std::string_view tag = runnerTag.substr(first + 1);
    // Everything from a second '#' on is dropped: "runner#12#x" shows only 12 as the tag.
    const std::size_t second = tag.find('#');
    if (second != std::string_view::npos)
    {
        tag = tag.substr(0, second);
    }
    std::string text(name);
    text += "<color=#";
    text += Platform::Color::ToHtmlStringRGB(tagColor);
    // The search cut the '#' away, so it is put back here, inside the coloured part.
    text += ">#";
    text += tag;
    text += "</color>";
    return text;
}

// ---- sprites ----------------------------------------------------------------------------------------------

std::shared_ptr<Platform::Sprite> Utils::GetSprite(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty())
    {
        return nullptr;
    }
    auto texture = std::make_shared<Platform::Texture2D>(2, 2, Platform::TextureFormat::RGBA32, false);
    (void)texture->LoadImage(bytes);
    // Measured after LoadImage, since decoding gives the texture the picture's size; with bytes
    // that do not decode, the sprite covers the initial 2 by 2 texture.
    const Platform::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()),
                               static_cast<float>(texture->Height()));
    return Platform::Sprite::Create(texture, whole, Platform::Vector2(0.0f, 0.0f));
}

Task<std::shared_ptr<Platform::Sprite>> Utils::GetSpriteAsync(std::string spritePath)
{
    // Only the file read runs on the pool; the texture and sprite are made after the co_await,
    // back on the main thread. A read error reaches whoever awaits this task.
    Task<std::string> read = Platform::RunOnThreadPool([spritePath] { return ReadAllText(spritePath); });
    const std::string text = co_await read;
    co_return GetSprite(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// ---- dedicated server -------------------------------------------------------------------------------------

Task<void> Utils::QuitAfterReporting(Core::DedicatedServerLifecycle lifecycle)
{
    Platform::Debug::Log("QuitAfterReporting begin: " + Core::LifecycleName(lifecycle));
    Platform::Ref<Core::ILifecycleReporter> reporter(
        Platform::Object::FindObjectOfType<Core::ILifecycleReporter>(true));
    if (reporter)
    {
        // Must come before the wait: without a state handed over, the condition below could hold
        // at once and the server would quit unreported.
        reporter->UpdateLifecycle(lifecycle);
        Task<void> reported = Platform::WaitUntil(
            [reporter]
            {
                // A client that is gone reports nothing more.
                Core::ILifecycleReporter* client = reporter.Get();
                // Both tests are needed: the first covers a state not yet sent, the second a
                // report still under way.
                return client == nullptr ||
                       (!client->ShouldReportUpdatedLifecycle() && !client->IsReporting());
            });
        co_await reported;
    }
    else
    {
        Platform::Debug::LogWarning("QuitAfterReporting: no orchestrator client to report to");
    }
    Platform::Debug::Log("QuitAfterReporting end");
    // An operator tells a failed match from a finished one by the exit status.
    Platform::Application::Quit(lifecycle == Core::DedicatedServerLifecycle::Failed ? 1 : 0);
}

// ---- button guards ----------------------------------------------------------------------------------------

std::string Utils::DescribeFailure(const std::exception_ptr& failure)
{
    try
    {
        // An exception_ptr can be examined only by rethrowing it, and rethrowing a null one is
        // undefined, hence the test.
        if (failure)
        {
            std::rethrow_exception(failure);
        }
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "unknown error";
    }
    // Reached only when failure is null, so an empty text means that there was no failure.
    return {};
}

void Utils::RunGuarded(const std::function<void()>& action, const std::string& msg)
{
    try
    {
        // Whatever the action throws is caught here, even types not derived from std::exception.
        // The error text goes to the log, while the popup shows msg.
        action();
    }
    catch (...)
    {
        Core::DebugPrint::LogError(DescribeFailure(std::current_exception()));
        AnnouncementPopup::Open(msg).Forget();
    }
}

// The parameters are taken by value because the caller may drop the task without waiting. A
// coroutine lambda reads its captures from its closure object, so action has to stay alive in this
// frame until the awaited task ends.
Task<bool> Utils::PopupOnErrorAsync(std::function<Task<void>()> action, std::string msg,
                                    AnnouncementPopup::OnClose onClose)
{
    std::exception_ptr failure;
    try
    {
        // The call itself stands inside the try, so an action that throws before returning its
        // task is handled like a task that fails later.
        Task<void> task = action();
        co_await task;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
    {
        co_return true;
    }
    Core::DebugPrint::LogError(DescribeFailure(failure));
    // Reached only after a failure; when the action succeeds, onClose is dropped without being
    // called.
    AnnouncementPopup::Open(msg, std::move(onClose)).Forget();
    co_return false;
}

} // namespace Vantrel::Tools
