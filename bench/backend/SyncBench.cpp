/*
 * Times one account Sync over a real local connection. The world writes a certificate and catalog
 * to a temporary folder, points a stage record at the scripted server, and steps the engine until
 * the guest sign-in has a token. Sync() then steps the engine until the client's task ends and
 * checks that the account manager holds that same result. A failure leaves as an exception, so a
 * broken call never counts as a timing.
 */
#include "backend/account/UserDataManager.h"
#include "backend/auth/AuthManager.h"
#include "backend/endpoints/StageTable.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "definition/sync.pb.h"
#include "match/core/backend/ICloudServicesManager.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/LocalGuestIdentity.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingCrashReporter.h"
#include "platform/services/SilentPushMessaging.h"
#include "platform/services/SilentRewardedAds.h"
#include "tests/support/backend/ScriptedServer.h"
#include "tests/support/backend/TestCertificate.h"
#include "tests/support/backend/UserStateSamples.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

using namespace Vantrel;

namespace
{

// Reports a finished initialization from the start, so code that polls these two flags has nothing
// to wait for.
class PassedCloudServices final : public Engine::ICloudServicesManager
{
public:
    bool IsInitializing() const override { return false; }
    bool IsInitialized() const override { return true; }
};

// The frontend client as the game holds it, signed in as the local guest, its stage pointing at the scripted
// frontend on 127.0.0.1, which answers every Sync with a 50-runner, 200-task account state; the account
// manager holds what each Sync publishes.
class SyncBenchWorld
{
public:
    // Used twice: as the address in catalog.json and as the stage's FrontendCert. Both must be the
    // same string for the certificate to be found.
    static constexpr const char* kCertKey = "Assets/Cert/bench/frontend.txt";

    SyncBenchWorld()
    {
        std::random_device random;
        _root = std::filesystem::temp_directory_path() / ("vantrel-sync-bench-" + std::to_string(random()));
        std::filesystem::create_directories(_root / "content");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the content system below is built.
        std::ofstream(_root / "content/frontend.txt")
            << Testing::TestCertificate::Generate().CertificatePem();
        std::ofstream(_root / "content/catalog.json")
            << R"({"locations":[{"address":")" << kCertKey << R"(","internalId":"frontend.txt"}]})";
        // Set before the guest identity is built, since that takes this path.
        Platform::Application::SetPersistentDataPath((_root / "persistent").string());
        Platform::PlayerPrefs::DeleteAll();
        Platform::Debug::SetSink([](Platform::LogType, std::string_view) {});
        Platform::Content::ContentSettings settings;
        settings.RuntimePath = (_root / "content").string();
        settings.BuiltInCatalog = "catalog.json";
        settings.CacheFolder = (_root / "cache").string();
        _content = std::make_unique<Platform::Content::ContentSystem>(settings);

        Testing::UserStateSamples::Shape shape;
        shape.runners = 50;
        shape.claimableTasks = 200;
        frontend::SyncResponse answer;
        *answer.mutable_userstate() = Testing::UserStateSamples::Accepted(shape);
        _server.SetDefault("/frontend.Sync/Sync", Testing::CallScript().Answer(answer));

        Engine::StageInfo record;
        record.Region = "mal";
        // The server is a member, so it is already constructed when this body asks for its
        // address.
        record.FrontendAddr = _server.Url();
        record.FrontendCert = kCertKey;
        Engine::StageTable stages;
        stages.Add(Engine::Stage::Prod, record);
        _endpoints =
            std::make_unique<Engine::VTServiceEndpointFactory>(std::move(stages), "http://127.0.0.1:1");
        _identity = std::make_unique<Platform::Services::LocalGuestIdentity>(
            Platform::Application::PersistentDataPath());
        _auth = std::make_unique<Engine::AuthManager>(
            Engine::AuthServices{*_identity,
                                 _cloud,
                                 _analytics,
                                 _messaging,
                                 _crashReporter,
                                 _ads,
                                 {},
                                 [] { return std::chrono::system_clock::now(); },
                                 {},
                                 "device",
                                 false});
        _client = std::make_unique<Engine::FrontendServiceClient>(*_auth, *_endpoints, _analytics);
        _accounts = std::make_unique<Engine::UserDataManager>(); // the process's account manager
        // Initialization has to finish before the sign-in is started.
        StepUntil([&] { return _auth->UserInitialized(); });
        auto signIn = _auth->AnonymousSignin();
        // The task itself is not examined. Progress shows in the user and the token, so a sign-in
        // that yields no token ends in the 30-second exception of StepUntil.
        StepUntil([&] { return _auth->HasSignedInUser() && !_auth->Token().empty(); });
    }

    ~SyncBenchWorld()
    {
        // Users go before what they were given: the client was built on the auth manager, and that
        // on the identity. The content system is gone before its folder is removed.
        _accounts.reset();
        _client.reset();
        _auth.reset();
        _identity.reset();
        _content.reset();
        // With an error code the removal reports failure instead of throwing out of the
        // destructor.
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }

    // One Sync, stepped to its end: a new channel, the call, the answer converted and published.
    void Sync()
    {
        auto sync = _client->Sync();
        while (!sync.IsCompleted())
        {
            // A zero time step lets the engine advance the call without adding frame time.
            _engine.Step(0.0f);
            // Asked again after the step, so a call that has just ended does not pay for one more
            // yield.
            if (!sync.IsCompleted())
            {
                std::this_thread::yield();
            }
        }
        if (!sync.IsCompletedSuccessfully())
        {
            std::rethrow_exception(sync.Exception());
        }
        // Catches a Sync that succeeds but leaves a different account in the manager.
        if (_accounts->UserDataPtr() != sync.GetResult())
        {
            throw std::runtime_error("the bench's Sync did not publish its account");
        }
    }

private:
    // Tests the condition before the first step, so a condition that already holds costs no frame.
    void StepUntil(const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > until)
            {
                throw std::runtime_error("the bench's sign-in did not end");
            }
            // A pass gives the engine 16 ms but sleeps about 1 ms, so engine time runs ahead of
            // the 30 seconds of real time allowed.
            _engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Members are destroyed in reverse order, so the engine and the services passed to the auth
    // manager must stay declared above it.
    std::filesystem::path _root;
    Platform::Engine _engine;
    std::unique_ptr<Platform::Content::ContentSystem> _content;
    Testing::ScriptedServer _server;
    PassedCloudServices _cloud;
    Platform::Services::RecordingAnalytics _analytics;
    Platform::Services::SilentPushMessaging _messaging;
    Platform::Services::RecordingCrashReporter _crashReporter;
    Platform::Services::SilentRewardedAds _ads;
    std::unique_ptr<Engine::VTServiceEndpointFactory> _endpoints;
    std::unique_ptr<Platform::Services::LocalGuestIdentity> _identity;
    std::unique_ptr<Engine::AuthManager> _auth;
    std::unique_ptr<Engine::FrontendServiceClient> _client;
    std::unique_ptr<Engine::UserDataManager> _accounts;
};

// The lobby's Sync as a player waits for it: a new channel to 127.0.0.1 (its certificate loaded and checked),
// the request with the token, the 50-runner, 200-task answer parsed, converted and published. Most of it is
// the new connection every call makes.
void BM_SyncRoundTrip(benchmark::State& state)
{
    SyncBenchWorld world;
    world.Sync(); // the first connection
    for (auto _ : state)
    {
        world.Sync();
    }
}
// A repetition calls the function again and so builds its own world; the report shows the
// statistics over the five, not the single runs.
BENCHMARK(BM_SyncRoundTrip)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
