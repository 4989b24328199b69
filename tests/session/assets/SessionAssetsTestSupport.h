/*
 * Gives the session asset tests a fixture that runs the engine, a content system and a local HTTP
 * server in one process, with helpers for hashes and whole files. A test writes its catalog and
 * content files first, then calls StartContent(), then drives the work with Step() or StepUntil().
 * Log lines and popup messages gather in members that the assertions read afterwards. The data
 * paths, log sink and popup opener are process-wide settings, so two of these fixtures cannot be
 * alive in one process at the same time.
 */
#pragma once

#include "ContentTestServer.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/AnnouncementPopup.h"
#include "level/IMapServices.h"
#include "level/MapUtils.h"
#include "platform/content/ContentHash.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "session/assets/IStartupServices.h"

#include <gtest/gtest.h>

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

namespace Vantrel::Engine::Testing
{

using Platform::Content::Testing::ContentTestServer;

// Hashes the bytes as they stand and puts "sha256:" in front, the form that
// StartupDownloadTest::Remote() writes into the hash field of a catalog entry.
inline std::string Sha256Of(std::string_view text)
{
    return "sha256:" + Platform::Content::ContentHash::HexOf(
                           "sha256", std::span<const std::uint8_t>(
                                         reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as an empty string, so a missing file and an empty one
    // look the same to the caller.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::filesystem::path& path, std::string_view text)
{
    std::filesystem::create_directories(path.parent_path());
    // Truncation drops the old content, so a shorter text leaves no tail of a longer file. The
    // stream closes on return, before the caller can read the file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::string AsText(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Answers from plain public members: a test may change Storage at any time, and LoadUserData()
// both flips Loaded and counts, so a test can tell one load from a repeated one.
class FakeStartupServices : public IStartupServices
{
public:
    std::string StorageUrl() const override { return Storage; }
    bool HasUserData() const override { return Loaded; }
    void LoadUserData() override
    {
        ++LoadCalls;
        Loaded = true;
    }

    std::string Storage;
    bool Loaded = false;
    int LoadCalls = 0;
};

// An engine with its persistent data and content folders in a fresh temporary folder, a content system,
// an HTTP content server on 127.0.0.1, the logger running with its history kept, and the message popup
// recorded.
class SessionAssetsTest : public ::testing::Test
{
protected:
    SessionAssetsTest()
    {
        std::random_device random;
        // Two random numbers in the name keep test processes that run side by side out of each
        // other's folders.
        root = std::filesystem::temp_directory_path() /
               ("vantrel-session-assets-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(root / "persistent");
        Platform::Application::SetPersistentDataPath((root / "persistent").string());
        Platform::Application::SetContentPath((root / "content").string());
        Platform::Debug::SetSink(
            [this](Platform::LogType type, std::string_view message)
            {
                // The sink can be called from a thread other than the test's, so appending takes
                // the same mutex as EngineLogged() and EngineCount().
                std::lock_guard lock(logMutex);
                engineLog.emplace_back(type, std::string(message));
            });
        auto& logger = Core::DebugPrint::Instance();
        logger.Init(true, true);
        logger.IsSaveFile = false;
        // The history can already hold lines from before this test; Logged() and CountLogged()
        // start at this index and so leave them out.
        historyStart = Core::DebugPrint::History().size();
        Tools::AnnouncementPopup::SetOpener(
            [this](const std::string& message, Tools::AnnouncementPopup::OnClose)
            {
                // Records the text and hands back a finished task, so code that awaits the popup
                // goes on without anyone closing it.
                popups.push_back(message);
                return Platform::Task<void>::CompletedTask();
            });
    }

    ~SessionAssetsTest() override
    {
        Tools::AnnouncementPopup::SetOpener({});
        // The content system goes before the logger is destroyed, so whatever it logs while
        // shutting down still finds one.
        content.reset();
        Core::DebugPrint::Destroy();
        std::error_code ignored;
        // The error_code overload reports a failed deletion through its argument; an exception
        // leaving a destructor would end the test process.
        std::filesystem::remove_all(root, ignored);
    }

    Platform::Content::ContentSystem& StartContent()
    {
        // Ends the previous system before the next is built; assigning alone would let both exist
        // for a moment. References returned by an earlier call are dangling from here on.
        content.reset();
        Platform::Content::ContentSettings settings;
        // No wait between attempts and at most two of them, so tests with failing downloads end
        // quickly.
        settings.RetryDelaySeconds = 0.0f;
        settings.MaxDownloadAttempts = 2;
        settings.LowSpeedTimeSeconds = 2;
        content = std::make_unique<Platform::Content::ContentSystem>(settings);
        return *content;
    }

    std::filesystem::path ContentRoot() const { return root / "content"; }
    std::filesystem::path MapsRoot() const { return root / "persistent" / "maps"; }
    void WriteBuiltInCatalog(std::string_view json)
    {
        WriteWholeFile(ContentRoot() / "Android/catalog_vantrel.json", json);
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            engine.Step(1.0f / 60.0f);
        }
    }

    // Steps frames, sleeping a little between them while other threads work, until done().
    template <class Done> void StepUntil(Done done, int limit = 20000)
    {
        // done() is evaluated more than once per frame, so it must have no side effects. With the
        // default limit and a sleep of at least 1 ms per frame, giving up takes 20 seconds or
        // more.
        for (int i = 0; i < limit && !done(); ++i)
        {
            engine.Step(1.0f / 60.0f);
            if (!done())
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // A fatal assertion returns from this helper alone; the calling test carries on, so its
        // own checks must bear an unfinished state.
        ASSERT_TRUE(done()) << "did not finish";
    }

    bool Logged(Core::eLogType type, std::string_view text) const
    {
        const auto& history = Core::DebugPrint::History();
        for (std::size_t i = historyStart; i < history.size(); ++i)
        {
            if (history[i].LogType == type && history[i].LogMsg.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }
    int CountLogged(Core::eLogType type, std::string_view prefix) const
    {
        int count = 0;
        const auto& history = Core::DebugPrint::History();
        for (std::size_t i = historyStart; i < history.size(); ++i)
        {
            // rfind with position 0 can match at the start alone, which makes this a prefix test,
            // unlike the search anywhere in the text that Logged() does.
            if (history[i].LogType == type && history[i].LogMsg.rfind(prefix, 0) == 0)
            {
                ++count;
            }
        }
        return count;
    }
    bool EngineLogged(Platform::LogType type, std::string_view text)
    {
        std::lock_guard lock(logMutex);
        for (const auto& [t, message] : engineLog)
        {
            if (t == type && message.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }
    int EngineCount(Platform::LogType type, std::string_view text)
    {
        std::lock_guard lock(logMutex);
        int count = 0;
        for (const auto& [t, message] : engineLog)
        {
            count += t == type && message.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::filesystem::path root;
    std::mutex logMutex;
    std::vector<std::pair<Platform::LogType, std::string>> engineLog;
    std::vector<std::string> popups;
    std::size_t historyStart = 0;
    Platform::Engine engine;
    ContentTestServer server;
    // Declared after engine and server, so it would be destroyed before them even without the
    // reset in the destructor.
    std::unique_ptr<Platform::Content::ContentSystem> content;
};

} // namespace Vantrel::Engine::Testing
