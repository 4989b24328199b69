#pragma once

#include "backend/auth/AuthManager.h"
#include "backend/endpoints/StageTable.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "match/core/backend/ICloudServicesManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/LocalGuestIdentity.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingCrashReporter.h"
#include "platform/services/SilentPushMessaging.h"
#include "platform/services/SilentRewardedAds.h"
#include "tests/backend/grpc/ChannelFixture.h"

#include <mutex>
#include <vector>

namespace Vantrel::Engine::Testing
{

class ReadyCloudServices final : public ICloudServicesManager
{
public:
    bool IsInitializing() const override { return false; }
    bool IsInitialized() const override { return true; }
};

// The channel fixture's engine and content, a scripted frontend on 127.0.0.1 that the stage's record points
// at, the sign-in manager over the local guest, the endpoint factory and the client, and the log.
class FrontendFixture : public ChannelFixture
{
protected:
    FrontendFixture()
    {
        Platform::PlayerPrefs::DeleteAll();
        _previousSink = Platform::Debug::SetSink(
            [this](Platform::LogType, std::string_view message)
            {
                std::lock_guard lock(_logMutex);
                _logs.emplace_back(message);
            });
        StageInfo record;
        record.Region = "mal";
        record.FrontendAddr = server.Url();
        record.FrontendCert = kCertKey;
        StageTable stages;
        stages.Add(Stage::Prod, record);
        endpoints = std::make_unique<VTServiceEndpointFactory>(std::move(stages), "http://127.0.0.1:1");
        identity = std::make_unique<Platform::Services::LocalGuestIdentity>(
            Platform::Application::PersistentDataPath());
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
        client = std::make_unique<FrontendServiceClient>(*auth, *endpoints);
        StepUntilTrue([&] { return auth->UserInitialized(); });
    }

    ~FrontendFixture() override
    {
        client.reset();
        auth.reset();
        identity.reset();
        Platform::Debug::SetSink(_previousSink);
    }

    bool StepUntilTrue(const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < until)
        {
            engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    void SignIn()
    {
        auto signIn = auth->AnonymousSignin();
        ASSERT_TRUE(StepUntilTrue([&] { return auth->HasSignedInUser() && !auth->Token().empty(); }));
    }

    bool Logged(const std::string& part)
    {
        std::lock_guard lock(_logMutex);
        for (const auto& line : _logs)
        {
            if (line.find(part) != std::string::npos)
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
    std::mutex _logMutex;
    std::vector<std::string> _logs;
    Platform::LogRouter::Sink _previousSink;
};

} // namespace Vantrel::Engine::Testing
