#pragma once

#include "backend/auth/AuthManager.h"
#include "backend/endpoints/StageTable.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "backend/grpc/UnaryCall.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/backend/ICloudServicesManager.h"
#include "platform/async/AsyncScheduler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/LocalGuestIdentity.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingCrashReporter.h"
#include "platform/services/SilentPushMessaging.h"
#include "platform/services/SilentRewardedAds.h"
#include "tests/backend/grpc/ChannelFixture.h"
#include "tests/support/backend/FrameLoop.h"
#include "tests/support/backend/LogCapture.h"

#include <chrono>
#include <mutex>
#include <vector>

namespace Vantrel::Engine::Testing
{

// A cloud-services check that has passed, that is still running while `initializing` is set, or that has
// ended without passing once `failed` is set.
class ReadyCloudServices final : public ICloudServicesManager
{
public:
    bool IsInitializing() const override { return initializing; }
    bool IsInitialized() const override { return !initializing && !failed; }

    bool initializing = false;
    bool failed = false;
};

// The channel fixture's engine and content, a scripted frontend on 127.0.0.1 that the stage's record points
// at, the sign-in manager over the local guest, the endpoint factory and the client, and the log (the plain
// one and the tagged logger's records).
class FrontendFixture : public ChannelFixture
{
protected:
    FrontendFixture()
    {
        Platform::PlayerPrefs::DeleteAll();
        StageInfo record;
        record.Region = "mal";
        record.FrontendAddr = server.Url();
        record.FrontendCert = kCertKey;
        record.StorageUrl = "vantrel-test-app";
        StageTable stages;
        stages.Add(Stage::Prod, record);
        endpoints = std::make_unique<VTServiceEndpointFactory>(std::move(stages), "http://127.0.0.1:1");
        identity = std::make_unique<Platform::Services::LocalGuestIdentity>(
            Platform::Application::PersistentDataPath());
        Core::DebugPrint::Instance().Init(true);
        Core::DebugPrint::Instance().IsSaveFile = false;
        _taggedFrom = Core::DebugPrint::History().size();
        MakeClient();
        StepUntilTrue([&] { return auth->UserInitialized(); });
    }

    ~FrontendFixture() override
    {
        EndCallsInFlight();
        // Whatever the frames have not handed on by now resumes here, while the client and the services its
        // calls use still stand; later answers are dropped.
        if (Platform::AsyncScheduler* scheduler = Platform::AsyncScheduler::TryCurrent())
        {
            scheduler->Shutdown();
        }
        client.reset();
        auth.reset();
        identity.reset();
        Core::DebugPrint::Destroy();
    }

    // A new sign-in manager and client (the old ones go first); the manager starts up on the frame loop.
    void MakeClient()
    {
        client.reset();
        auth.reset();
        auth = std::make_unique<AuthManager>(AuthServices{*identity,
                                                          cloud,
                                                          analytics,
                                                          messaging,
                                                          crashReporter,
                                                          ads,
                                                          {},
                                                          [this] { return now; },
                                                          {},
                                                          "device",
                                                          false});
        client = std::make_unique<FrontendServiceClient>(*auth, *endpoints, analytics);
    }

    bool StepUntilTrue(const std::function<bool()>& done)
    {
        return Vantrel::Testing::StepFramesUntil(engine, done);
    }

    // Ends the test's backend calls before the objects their awaiting code reaches go (the client, the
    // account, the screens): the frames run until every answer has been handed on, and a call the server
    // still holds after a while (one that waits for a cancellation) ends with the server. Otherwise the
    // engine's teardown would hand an answer to a destroyed client. A fixture that tears down more than this
    // one calls it first in its own destructor.
    void EndCallsInFlight()
    {
        const auto settled = [] { return UnaryCall::CallsInFlight() == 0; };
        if (!Vantrel::Testing::StepFramesUntil(engine, settled, std::chrono::seconds(5)))
        {
            server.Shutdown();
            StepUntilTrue(settled);
        }
    }

    // Steps frames for the duration, whatever happens meanwhile.
    void StepFor(std::chrono::milliseconds duration) { Vantrel::Testing::StepFramesFor(engine, duration); }

    void SignIn()
    {
        auto signIn = auth->AnonymousSignin();
        ASSERT_TRUE(StepUntilTrue([&] { return auth->HasSignedInUser() && !auth->Token().empty(); }));
    }

    bool Logged(const std::string& part) const { return _log.Logged(part); }
    // Whether a line of this level holding the text was logged.
    bool LoggedAt(Platform::LogType level, const std::string& part) const
    {
        for (const auto& line : _log.Lines())
        {
            if (line.Type == level && line.Text.find(part) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    // Whether the tagged logger recorded exactly this line under this tag since the fixture began.
    bool TaggedLogged(const std::string& tag, const std::string& line) const
    {
        const auto& history = Core::DebugPrint::History();
        // The history drops its oldest records when it is full.
        for (std::size_t index = _taggedFrom <= history.size() ? _taggedFrom : 0; index < history.size();
             ++index)
        {
            if (history[index].LogTag == tag && history[index].LogMsg == line)
            {
                return true;
            }
        }
        return false;
    }

    Vantrel::Testing::ScriptedServer server;
    ReadyCloudServices cloud;
    Platform::Services::RecordingAnalytics analytics;
    Platform::Services::SilentPushMessaging messaging;
    Platform::Services::RecordingCrashReporter crashReporter;
    Platform::Services::SilentRewardedAds ads;
    std::chrono::system_clock::time_point now =
        std::chrono::system_clock::time_point(std::chrono::hours(500000));
    std::unique_ptr<VTServiceEndpointFactory> endpoints;
    std::unique_ptr<Platform::Services::LocalGuestIdentity> identity;
    std::unique_ptr<AuthManager> auth;
    std::unique_ptr<FrontendServiceClient> client;

private:
    Vantrel::Testing::LogCapture _log;
    std::size_t _taggedFrom = 0;
};

} // namespace Vantrel::Engine::Testing
