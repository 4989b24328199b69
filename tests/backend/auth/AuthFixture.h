/*
 * Surrounds an AuthManager with services the fixture owns, so a test can script what goes in and
 * read back what came out. Start() builds an identity and a manager on it, StepUntil() and
 * StepFor() run engine frames on the test's thread, and the outcome gathers in events, logs,
 * analytics and screens. The screen instances, the event listener and the log sink are registered
 * globally: the constructor installs them and the destructor takes them out again, so nothing
 * points at a fixture that is gone.
 */
#pragma once

#include "backend/auth/AuthEvent.h"
#include "backend/auth/AuthManager.h"
#include "match/core/backend/ICloudServicesManager.h"
#include "match/core/ui/IAnnouncementUI.h"
#include "match/core/ui/ICommonLoadingUI.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/LocalGuestIdentity.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingCrashReporter.h"
#include "platform/services/SilentPushMessaging.h"
#include "platform/services/SilentRewardedAds.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Engine::Testing
{

// A cloud-services check whose end the test decides.
class ScriptedCloudServices final : public ICloudServicesManager
{
public:
    // The defaults describe a check that has finished well, so a test that leaves this object
    // alone passes straight through the manager's wait for it.
    bool initializing = false;
    bool initialized = true;
    bool IsInitializing() const override { return initializing; }
    bool IsInitialized() const override { return initialized; }
};

class RecordingScreens final : public ICommonLoadingUI, public IAnnouncementUI
{
public:
    int closes = 0;
    std::vector<std::string> announcements;
    void Close() override { ++closes; }
    void Open(const std::string& text) override { announcements.push_back(text); }
};

// An engine, the local guest identity in a temporary folder, recording and silent services, a clock the test
// moves, the screens' seams, the AuthEvents raised and the log.
class AuthFixture : public ::testing::Test, public Platform::EventListener<AuthEvent>
{
protected:
    // Two random numbers go into the folder name so that test processes running side by side do
    // not share a kept guest.
    AuthFixture()
    {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() /
                 ("vantrel-auth-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        // The sink captures this, so it has to be replaced before the fixture dies. It locks
        // because log lines can come from the identity's worker threads while the test reads them.
        _previousSink = Platform::Debug::SetSink(
            [this](Platform::LogType, std::string_view message)
            {
                std::lock_guard lock(_logMutex);
                logs.emplace_back(message);
            });
        Platform::EventBus::Register<AuthEvent>(*this);
        ICommonLoadingUI::SetInstance(&screens);
        IAnnouncementUI::SetInstance(&screens);
    }

    ~AuthFixture() override
    {
        // The manager was built on a reference to the identity, so it goes first. Both go while
        // the screens, the listener and the sink are still installed, so whatever they raise or
        // log on the way out still finds a target.
        manager.reset();
        identity.reset();
        ICommonLoadingUI::SetInstance(nullptr);
        IAnnouncementUI::SetInstance(nullptr);
        Platform::EventBus::Unregister<AuthEvent>(*this);
        Platform::Debug::SetSink(_previousSink);
        // With an error code the removal reports a failure instead of throwing, which would end
        // the process from inside a destructor.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // Keeps the order and the repeats: tests compare the whole list, so a second SignedIn fails
    // one that expects a single event.
    void OnEvent(const AuthEvent& e) override { events.push_back(e.EventType); }

    // The values are positional and must follow the field order of AuthServices. The clock reads
    // `now` at each call, so moving it affects a manager that is already running. The text lookup
    // echoes its key, which lets a test see which message was asked for.
    AuthServices Services(Platform::Services::IIdentityService& used)
    {
        return AuthServices{used,
                            cloud,
                            analytics,
                            messaging,
                            crashReporter,
                            ads,
                            {},
                            [this] { return now; },
                            [](const std::string& key) { return "text of " + key; },
                            "0123456789abcdef0123456789abcdef",
                            false};
    }

    // A second call acts as a relaunch: new objects over whatever the folder kept. The old manager
    // is dropped before its identity is replaced, since it refers to it, and references returned
    // by an earlier call are then dead.
    AuthManager& Start(const std::filesystem::path& identityFolder)
    {
        manager.reset();
        identity = std::make_unique<Platform::Services::LocalGuestIdentity>(identityFolder);
        manager = std::make_unique<AuthManager>(Services(*identity));
        return *manager;
    }
    AuthManager& Start() { return Start(folder); }

    // Steps frames (sleeping a little, the identity works on other threads) until `done`.
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds bound = std::chrono::seconds(30))
    {
        // The bound uses the steady clock, not `now`, so moving the fixture's clock neither
        // shortens nor lengthens a wait. The condition is tested before the first frame and once
        // more at the end, so one met by the last frame still counts.
        const auto until = std::chrono::steady_clock::now() + bound;
        while (!done() && std::chrono::steady_clock::now() < until)
        {
            engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Steps a while for what should not happen.
    void StepFor(std::chrono::milliseconds duration)
    {
        const auto until = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < until)
        {
            engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Searches for a part of a line in all that was logged since the fixture was built; Start()
    // does not empty the list, so lines of an earlier manager match too.
    bool Logged(const std::string& part)
    {
        std::lock_guard lock(_logMutex);
        for (const auto& line : logs)
        {
            if (line.find(part) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    bool SentEvent(const std::string& name) const
    {
        for (const auto& entry : analytics.Entries())
        {
            if (entry.kind == "event" && entry.name == name)
            {
                return true;
            }
        }
        return false;
    }

    // Declared first and so destroyed last, after the services and the manager that run on its
    // frames.
    Platform::Engine engine;
    std::filesystem::path folder;
    ScriptedCloudServices cloud;
    Platform::Services::RecordingAnalytics analytics;
    Platform::Services::SilentPushMessaging messaging;
    Platform::Services::RecordingCrashReporter crashReporter;
    Platform::Services::SilentRewardedAds ads;
    RecordingScreens screens;
    // A fixed start, 500000 hours after the clock's epoch, that moves only when a test adds to it,
    // so the age of a token is exact.
    std::chrono::system_clock::time_point now =
        std::chrono::system_clock::time_point(std::chrono::hours(500000));
    std::vector<AuthEvent::E> events;
    std::vector<std::string> logs;
    std::unique_ptr<Platform::Services::LocalGuestIdentity> identity;
    std::unique_ptr<AuthManager> manager;

private:
    std::mutex _logMutex;
    Platform::LogRouter::Sink _previousSink;
};

} // namespace Vantrel::Engine::Testing
