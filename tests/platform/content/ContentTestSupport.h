/*
 * Gives content tests a disposable environment: a temporary folder, an engine, an HTTP server, a
 * captured log and helpers for files and digests. The fixture's constructor points the
 * application's paths into the temporary folder, so a test writes its catalog there first and then
 * calls Start, which builds a content system over those folders. StepUntil drives the engine's
 * frames while the work runs on other threads, and log messages are collected in a list guarded by
 * a mutex.
 */
#pragma once

#include "ContentTestServer.h"

#include "platform/content/ContentHash.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Vantrel::Platform::Content::Testing
{

// Puts the algorithm's name before the hex digits. The text is hashed as raw bytes, so zero bytes
// inside it count too.
inline std::string Sha256Of(std::string_view text)
{
    return "sha256:" +
           ContentHash::HexOf("sha256", std::span<const std::uint8_t>(
                                            reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// A file that cannot be opened gives an empty string, the same answer as an empty file.
inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::filesystem::path& path, std::string_view text)
{
    // An output stream does not create folders, so the parents have to exist before it opens.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A fresh temporary folder removed at the end of the test.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::random_device random;
        _path = std::filesystem::temp_directory_path() /
                ("vantrel-content-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(_path);
    }
    ~TemporaryFolder()
    {
        // The overload with an error code keeps the destructor from throwing; a folder that cannot
        // be removed stays behind silently.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    // A copy would remove the same folder a second time, while the other object may still be using
    // it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// An engine with its persistent data and content folders in a temporary folder, an HTTP content server and
// a captured log. Content systems are made by the test (System()), so a "second start" is a new system on
// the same folders.
class ContentTest : public ::testing::Test
{
protected:
    ContentTest()
    {
        Application::SetPersistentDataPath((folder.Path() / "persistent").string());
        Application::SetContentPath((folder.Path() / "content").string());
        Debug::SetSink(
            [this](LogType type, std::string_view message)
            {
                // The view is copied into a string, since it need not outlive the call.
                std::lock_guard lock(logMutex);
                logs.push_back({type, std::string(message)});
            });
    }
    // Members are destroyed after this body, so the content system ends while the server, the
    // engine and the folder still exist.
    ~ContentTest() override { system.reset(); }

    static ContentSettings FastSettings()
    {
        ContentSettings settings;
        settings.RetryDelaySeconds = 0.0f;
        settings.MaxDownloadAttempts = 2;
        settings.ConnectTimeoutSeconds = 5;
        settings.LowSpeedTimeSeconds = 1;
        return settings;
    }

    // A new content system (the previous one is destroyed first).
    ContentSystem& Start(ContentSettings settings = FastSettings())
    {
        // Without this reset the new system would be constructed while the old one still ran on
        // the same folders. References returned by an earlier Start dangle from here on.
        system.reset();
        system = std::make_unique<ContentSystem>(std::move(settings));
        return *system;
    }

    std::filesystem::path ContentRoot() const { return folder.Path() / "content"; }
    std::filesystem::path CacheRoot() const { return folder.Path() / "persistent" / "ContentCache"; }

    // Writes the built-in catalog.
    void WriteBuiltInCatalog(std::string_view json)
    {
        WriteWholeFile(ContentRoot() / "Android/catalog_vantrel.json", json);
    }

    // Steps frames (sleeping a little between them, since the work runs on other threads) until done().
    template <class Done> void StepUntil(Done done, int limit = 20000)
    {
        // The condition is asked before the first step, so finished work costs no frame. At the
        // default limit the sleeps alone add up to at least 20 seconds (20000 times 1 ms).
        for (int i = 0; i < limit && !done(); ++i)
        {
            engine.Step(0.016f);
            if (!done())
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // A failed assertion returns from this function only; the calling test goes on.
        ASSERT_TRUE(done()) << "the operation did not finish";
    }

    bool Logged(LogType type, std::string_view part)
    {
        std::lock_guard lock(logMutex);
        for (const auto& [t, message] : logs)
        {
            if (t == type && message.find(part) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<std::filesystem::path> CacheFiles() const
    {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        // A cache folder that was never created counts as empty, where the iterator below would
        // throw.
        if (!std::filesystem::exists(CacheRoot(), error))
        {
            return files;
        }
        for (const auto& entry : std::filesystem::directory_iterator(CacheRoot()))
        {
            files.push_back(entry.path());
        }
        return files;
    }

    // Declared first and therefore destroyed last, after everything that may hold files open in
    // it.
    TemporaryFolder folder;
    std::mutex logMutex;
    std::vector<std::pair<LogType, std::string>> logs;
    Engine engine;
    ContentTestServer server;
    std::unique_ptr<ContentSystem> system;
};

} // namespace Vantrel::Platform::Content::Testing
