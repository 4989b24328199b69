#pragma once

// For the result screens' tests on the match fixture: the level scene's HUD objects made for one peer under
// one root (MatchResultHud::Load), and the backend the screens call, a scripted frontend on 127.0.0.1 with
// the sign-in manager over the local guest and the real frontend client registered as the process's
// (MatchFrontend). Both live inside the match fixture's engine.

#include "backend/auth/AuthManager.h"
#include "backend/endpoints/StageTable.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "platform/content/ContentFolder.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/net/RunnerScope.h"
#include "platform/services/LocalGuestIdentity.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingCrashReporter.h"
#include "platform/services/SilentPushMessaging.h"
#include "platform/services/SilentRewardedAds.h"
#include "session/scenes/EngineScenes.h"
#include "session/scenes/LevelSpawnableSceneBase.h"
#include "tests/backend/frontend/FrontendFixture.h"
#include "tests/support/backend/ScriptedServer.h"
#include "tests/support/match/MatchContent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace Vantrel::Engine::Testing
{

class MatchResultHud
{
public:
    MatchResultHud() = delete;

    // The level scene's HUD objects, made and placed inside the peer's scope as its scene makes and places
    // them, under one new root.
    static Platform::GameObject& Load(MatchContent& content, Platform::Net::NetworkRunner& peer,
                                      const std::filesystem::path& contentDir)
    {
        Platform::GameObject& root = Platform::GameObject::Create("HUD");
        const SceneHandlerContents contents = EngineScenes::LoadContents(contentDir, "Level");
        EXPECT_FALSE(contents.UIObjects.empty());
        const Platform::Net::RunnerScope scope(peer);
        for (const UIObjectAssetData& record : contents.UIObjects)
        {
            auto handle = content.System().InstantiateAsync(record.Reference);
            Platform::GameObject* made = handle.WaitForCompletion().Get();
            if (made == nullptr)
            {
                ADD_FAILURE() << record.Reference.RuntimeKey();
                continue;
            }
            LevelSpawnableSceneBase::PlaceUIObject(record, *made);
            made->transform().SetParent(&root.transform(), false);
        }
        return root;
    }
};

class MatchFrontend
{
public:
    // The services' development certificates as the content system serves them here (the call layer loads
    // the certificate asset for plaintext addresses as well).
    static constexpr const char* kCertKey = "Assets/Cert/kalyx-prod/kalyx-frontend";

    MatchFrontend(Platform::Content::ContentSystem& content, const std::filesystem::path& contentDir,
                  const std::filesystem::path& dataFolder)
    {
        Platform::Content::ContentFolder::Serve(content, contentDir / "cert" / "kalyx-prod",
                                                "Assets/Cert/kalyx-prod/", ".txt");
        Platform::Application::SetPersistentDataPath(dataFolder.string());
        Platform::PlayerPrefs::DeleteAll();
        StageInfo record;
        record.Region = "mal";
        record.FrontendAddr = server.Url();
        record.FrontendCert = kCertKey;
        record.StorageUrl = "vantrel-test-app";
        StageTable stages;
        stages.Add(Stage::Prod, record);
        _endpoints = std::make_unique<VTServiceEndpointFactory>(std::move(stages), "http://127.0.0.1:1");
        _identity = std::make_unique<Platform::Services::LocalGuestIdentity>(dataFolder);
        auth = std::make_unique<AuthManager>(
            AuthServices{*_identity,
                         _cloud,
                         _analytics,
                         _messaging,
                         _crashReporter,
                         _ads,
                         {},
                         [] { return std::chrono::system_clock::time_point(std::chrono::hours(500000)); },
                         {},
                         "device",
                         false});
        client = std::make_unique<FrontendServiceClient>(*auth, *_endpoints, _analytics);
    }

    ~MatchFrontend()
    {
        client.reset();
        auth.reset();
        _identity.reset();
    }

    MatchFrontend(const MatchFrontend&) = delete;
    MatchFrontend& operator=(const MatchFrontend&) = delete;

    // Starts the anonymous sign-in; done once `SignedIn` holds.
    void StartSignIn() { _signIn = std::make_unique<Platform::Task<void>>(auth->AnonymousSignin()); }
    bool SignedIn() const { return auth->HasSignedInUser() && !auth->Token().empty(); }

    Vantrel::Testing::ScriptedServer server;
    std::unique_ptr<AuthManager> auth;
    std::unique_ptr<FrontendServiceClient> client;

private:
    ReadyCloudServices _cloud;
    Platform::Services::RecordingAnalytics _analytics;
    Platform::Services::SilentPushMessaging _messaging;
    Platform::Services::RecordingCrashReporter _crashReporter;
    Platform::Services::SilentRewardedAds _ads;
    std::unique_ptr<VTServiceEndpointFactory> _endpoints;
    std::unique_ptr<Platform::Services::LocalGuestIdentity> _identity;
    std::unique_ptr<Platform::Task<void>> _signIn;
};

} // namespace Vantrel::Engine::Testing
