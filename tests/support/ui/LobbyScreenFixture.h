#pragma once

// The lobby as a player reaches it, for the screen tests: the game's scene handlers registered from the
// content set's scene data files (the lobby's screen list included), the shipped prefabs and animator
// controllers served by the content system, a UI root with its three layers in every scene, the real loading
// sequence switching scenes, the sign-in manager over the local guest and the frontend client over gRPC to
// the scripted server on 127.0.0.1 (Sync, the catalogue and the layout answered by default), the content
// set's tables and texts, a virtual clock (every frame is 16 ms of game time) and a widget driver over the
// screens of the current scene.
//
//   class MyScreenTest : public Vantrel::Testing::LobbyScreenFixture {};
//   TEST_F(MyScreenTest, ...)
//   {
//       EnterLobby();
//       UI::AnnouncementUI::Open("hello").Forget();
//       Step();
//       EXPECT_EQ(Screens().Text("AnnouncementUI/Panel/Message"), "hello");
//   }
//
// Needs VANTREL_CONTENT_DIR (the source content), VANTREL_BUILT_CONTENT_DIR (the built content),
// VANTREL_GAME_DATA_ASSET and VANTREL_LOCALIZATION_ASSET defined by the test folder (see
// tests/ui/popups/CMakeLists.txt).

#include "app/startup/GameSceneHandlers.h"
#include "app/startup/OutOfGameUIRoot.h"
#include "app/startup/StartupPrefabs.h"
#include "backend/account/UserDataManager.h"
#include "backend/session/OnlineSessionManager.h"
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/HeroData.h"
#include "definition/friend.pb.h"
#include "definition/group.pb.h"
#include "definition/map.pb.h"
#include "framework/scene/ISceneLoadingServices.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "framework/ui/UICache.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/UserData.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/LayerMask.h"
#include "session/scenes/EngineScenes.h"
#include "session/scenes/GameSceneManager.h"
#include "tests/backend/frontend/FrontendFixture.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/UserStateSamples.h"
#include "tests/support/content/ShippedControllers.h"
#include "tests/support/ui/WidgetDriver.h"
#include "ui/AnnouncementUI.h"
#include "ui/lobby/DailyPuzzleUI.h"
#include "ui/lobby/GroupRunner.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Testing
{

// The loading sequence's view of the session in the out-of-game scenes: no game manager, no session; counts
// the switches that reached their end.
class LobbySceneServices final : public Core::ISceneLoadingServices
{
public:
    bool HasGameManager() const override { return false; }
    bool IsSessionServer() const override { return false; }
    Platform::Task<void> PreUnloadLoadingScene() override
    {
        ++finished;
        return Platform::Task<void>::CompletedTask();
    }
    int finished = 0;
};

class LobbyScreenFixture : public Engine::Testing::FrontendFixture
{
public:
    static constexpr const char* kSyncCall = "/frontend.Sync/Sync";
    static constexpr const char* kCatalogCall = "/frontend.Shop/GetCatalog";
    static constexpr const char* kLayoutCall = "/frontend.Shop/GetLayout";
    static constexpr const char* kDailyPuzzleCall = "/frontend.Map/GetDailyPuzzle";
    static constexpr const char* kPartyInvitesCall = "/frontend.Group/ListInvites";
    static constexpr const char* kFriendRequestsCall = "/frontend.Friend/ListFriendInvites";
    static constexpr const char* kPresenceStream = "/frontend.Session/SessionStream";

protected:
    // With builtContentInPlace false the build's content is not registered: the test serves it itself (the
    // title tests download it over HTTP).
    explicit LobbyScreenFixture(bool builtContentInPlace = true)
    {
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
        auto texts = Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET);
        Engine::Data::LocalizationManager::Instance().ConvertToData(*texts);

        _controllers = std::make_unique<Engine::Testing::ShippedControllers>(*content, VANTREL_CONTENT_DIR);
        Platform::Content::ContentPrefabs::Options options;
        options.Classes = Engine::StartupPrefabs::ComponentClasses();
        options.LayerByName = [](std::string_view name) -> std::optional<int>
        {
            const int layer = Platform::LayerMask::NameToLayer(name);
            return layer < 0 ? std::nullopt : std::optional<int>(layer);
        };
        Platform::Content::ContentPrefabs::LoadFolder(
            *content, std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs", options);

        ServeTitleContent(builtContentInPlace);

        frontend::SyncResponse synced;
        *synced.mutable_userstate() = UserStateSamples::Accepted();
        server.SetDefault(kSyncCall, CallScript().Answer(synced));
        server.SetDefault(kCatalogCall, CallScript().Answer(frontend::GetCatalogResponse{}));
        server.SetDefault(kLayoutCall, CallScript().Answer(frontend::GetLayoutResponse{}));
        // The hub's daily puzzle panel asks at once: a puzzle of the day that ends tomorrow.
        server.SetDefault(kDailyPuzzleCall, CallScript().Answer(DefaultDailyPuzzle()));
        // The lobby's party runner opens the presence stream and loads the invites and requests: none.
        server.SetDefault(kPartyInvitesCall, CallScript().Answer(frontend::ListInvitesResponse{}));
        server.SetDefault(kFriendRequestsCall, CallScript().Answer(frontend::ListFriendInvitesResponse{}));
        server.SetDefault(kPresenceStream, CallScript().ReadAll());
        SignIn();

        Platform::GameObject& scenes = Platform::GameObject::Create("GameSceneManager");
        Platform::Object::DontDestroyOnLoad(scenes);
        sceneManager = &scenes.AddComponent<Engine::GameSceneManager>();
        // Not the process start: no start-up check runs.
        sceneManager->SetStartSceneType(Engine::SceneType::LOBBY);
        Engine::GameSceneHandlers::Register(*sceneManager, VANTREL_CONTENT_DIR);
        // Every out-of-game scene gets its UI root with the three layers; the match scene keeps its builder.
        std::map<std::string, Platform::SceneManager::Builder> builders;
        for (const char* name : Engine::OutOfGameUIRoot::SceneNames)
        {
            builders[name] = [](Platform::Scene) { BuildUIRoot(); };
        }
        Engine::EngineScenes::Register(builders);
        services = std::make_shared<LobbySceneServices>();
        Core::SceneLoadingHandler::SetServices(services);
    }

    // The presence stream the lobby opened goes offline and the calls still in flight end while the case's own
    // objects still stand (a case's clock or hook may be called in the frames this takes). A fixture that
    // overrides TearDown calls this one last; the destructor does the same again for one that does not.
    void TearDown() override
    {
        EndPresence();
        EndCallsInFlight();
    }

    ~LobbyScreenFixture() override
    {
        // The presence stream goes offline before the client it runs on.
        EndPresence();
        EndCallsInFlight();
        _driver.reset();
        Core::SceneLoadingHandler::SetServices(nullptr);
        _accounts.reset();
        _controllers.reset();
    }

    // What the title's loading asks of the content system, when asked: the built content, the data assets
    // and official levels the start-up download reads, the common sprite atlas the scenes load and the game's
    // fonts, in the build's own catalog (without it the test serves the built content itself).
    void ServeTitleContent(bool builtContentInPlace)
    {
        const std::filesystem::path runtime = content->RuntimePath();
        const std::filesystem::path built = VANTREL_BUILT_CONTENT_DIR;
        std::vector<const char*> catalogs;
        if (builtContentInPlace)
        {
            for (const char* folder : {"data", "levels", "atlases", "fonts"})
            {
                std::filesystem::copy(built / folder, runtime / folder,
                                      std::filesystem::copy_options::recursive |
                                          std::filesystem::copy_options::overwrite_existing);
            }
            std::filesystem::copy_file(built / "catalog_vantrel.json", runtime / "built_catalog.json",
                                       std::filesystem::copy_options::overwrite_existing);
            catalogs.push_back("built_catalog.json");
        }
        for (const char* catalog : catalogs)
        {
            auto loaded = content->LoadContentCatalogAsync((runtime / catalog).string());
            loaded.WaitForCompletion();
            if (!loaded.Succeeded())
            {
                throw std::runtime_error(std::string("the catalog ") + catalog + " does not load");
            }
        }
    }

    // The UI root of a scene, the program's own: a screen manager and its layers "Top", "Center" and
    // "Bottom" on a canvas, with the scene's event system.
    static void BuildUIRoot() { Engine::OutOfGameUIRoot::Build(); }

    // One frame of 16 ms.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            engine.Step(kFrameSeconds);
        }
    }
    // Steps the game time, in whole frames.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrameSeconds + 0.5f)); }

    // Switches to the scene of the type through the loading sequence; false when the switch did not end.
    bool SwitchTo(Engine::SceneType type)
    {
        const int before = services->finished;
        sceneManager->SetGameScene(type, "");
        const bool ended = StepUntilTrue([&] { return services->finished > before; });
        Step();
        _driver.reset();
        return ended;
    }
    // The lobby with the account manager and the frontend client in place, entered from the title (or, with
    // fromTitle false, as the first scene). Without SyncAccount the account is a first launch's that has
    // picked its runner (the hub shows a notice for an account without a playable runner) and whose next box
    // ticket comes in a day, so the hub's ticket counter does not resynchronise it as the lobby opens.
    void EnterLobby(bool fromTitle = true)
    {
        if (!_accounts)
        {
            _accounts = std::make_unique<Engine::UserDataManager>();
            auto account = std::make_shared<Engine::UserData>();
            account->SetSelectedHeroId(FirstPlayableHeroId());
            account->BoxTicketStockRefillTime = std::chrono::time_point_cast<Engine::DateTimeTicks>(
                std::chrono::system_clock::now() + std::chrono::hours(24));
            _accounts->SetUserData(std::move(account));
        }
        if (fromTitle)
        {
            ASSERT_TRUE(SwitchTo(Engine::SceneType::TITLE));
        }
        ASSERT_TRUE(SwitchTo(Engine::SceneType::LOBBY));
        // A notice here is a load that failed (the network-error or the lobby-error notice).
        const UI::AnnouncementUI* notice = ScreenManager().GetUI<UI::AnnouncementUI>();
        ASSERT_TRUE(notice == nullptr || !ScreenManager().IsOpenedUI<UI::AnnouncementUI>())
            << "the lobby opened with a notice";
        // The party runner's first load (an account sync, the invites, the requests) ends before the case
        // goes on, so none of its answers lands in the case.
        if (const UI::Lobby::GroupRunner* party =
                Platform::Object::FindObjectOfType<UI::Lobby::GroupRunner>())
        {
            ASSERT_TRUE(StepUntilTrue([party] { return party->FirstRefresh().IsCompleted(); }))
                << "the party runner's first load did not end";
        }
    }

    void EndPresence()
    {
        if (Engine::OnlineSessionManager* presence = Engine::OnlineSessionManager::Current())
        {
            presence->DisConnectSessionStream();
            StepUntilTrue([presence] { return !presence->SessionRunning(); });
        }
    }

    // The hub's daily puzzle panel checks its reward with an account sync of its own as the lobby opens.
    // Cases that change, count or keep the account wait for that sync first, so it cannot replace their
    // account later nor be left in flight at the case's end.
    void AwaitDailyPuzzleSync()
    {
        auto* puzzle = dynamic_cast<UI::Lobby::DailyPuzzleUI*>(UI::Lobby::IDailyPuzzleUI::Instance());
        ASSERT_NE(puzzle, nullptr) << "the hub carries the daily puzzle panel";
        ASSERT_TRUE(StepUntilTrue(
            [&] { return puzzle->RewardTask().IsValid() && puzzle->RewardTask().IsCompleted(); }))
            << "the daily puzzle panel's account sync did not end";
    }

    // A puzzle of the day whose level files the content server lacks (the panel lists it without a picture).
    static frontend::GetDailyPuzzleResponse DefaultDailyPuzzle()
    {
        frontend::GetDailyPuzzleResponse answer;
        commons::MapEntry& map = *answer.mutable_map();
        map.set_creatorid("puzzle-maker");
        map.set_creatortag("Maker#0001");
        map.set_mapname("Puzzle of the day");
        map.set_mapmode("TimeAttack");
        const auto tomorrow = std::chrono::system_clock::now() + std::chrono::hours(24);
        answer.mutable_expiration()->set_seconds(
            std::chrono::duration_cast<std::chrono::seconds>(tomorrow.time_since_epoch()).count());
        return answer;
    }

    // The first playable runner of the hero table.
    static std::int32_t FirstPlayableHeroId()
    {
        for (const auto& [id, hero] : Engine::Data::DataManager::Instance().Heroes())
        {
            if (hero != nullptr && hero->Playable)
            {
                return id;
            }
        }
        return 0;
    }

    // The account synced over gRPC into the account manager, as the title leaves it in the running game
    // (EnterLobby alone enters with the account as it was stored, empty in a fresh fixture).
    void SyncAccount()
    {
        if (!_accounts)
        {
            _accounts = std::make_unique<Engine::UserDataManager>();
        }
        Platform::Task<std::shared_ptr<Engine::UserData>> sync = client->Sync();
        ASSERT_TRUE(StepUntilTrue([&] { return sync.IsCompleted(); }));
        ASSERT_FALSE(sync.IsFaulted()) << "the account sync failed";
    }

    // The driver over the current scene's screens: paths start at its UI root ("Top/AnnouncementUI/...").
    WidgetDriver& Screens()
    {
        if (!_driver)
        {
            _driver = std::make_unique<WidgetDriver>(engine, ScreenManager().gameObject().transform(),
                                                     [this] { Step(); });
        }
        return *_driver;
    }
    Core::UIManager& ScreenManager() { return Core::UIManager::Instance(); }

    static constexpr float kFrameSeconds = 0.016f;
    Engine::GameSceneManager* sceneManager = nullptr;
    std::shared_ptr<LobbySceneServices> services;

private:
    std::unique_ptr<Engine::Testing::ShippedControllers> _controllers;
    std::unique_ptr<Engine::UserDataManager> _accounts;
    std::unique_ptr<WidgetDriver> _driver;
};

} // namespace Vantrel::Testing
