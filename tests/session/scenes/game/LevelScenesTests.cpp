#include "SceneSwitchSupport.h"

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/GameDataAsset.h"
#include "framework/debugtools/ITestRoomServices.h"
#include "framework/debugtools/TestRoomData.h"
#include "hero/camera/FollowCameraRig.h"
#include "level/UserLevelData.h"
#include "levelobjects/build/LevelSpawner.h"
#include "match/core/editor/IUserLevelEditorController.h"
#include "platform/async/Routines.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "session/launcher/SessionLauncher.h"
#include "session/scenes/GameLobbyScene.h"
#include "session/scenes/IEditorLevelLoading.h"
#include "session/scenes/LevelEditorScene.h"
#include "session/scenes/TestRoomScene.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{
using Platform::Vector3;
using Steps = std::vector<std::string>;

// The handler of a scene with the spawn requests answered as the state authority answers them: the
// runners the test asks for are spawned right after the request is recorded.
template <class Scene> class AnsweredScene : public Scene
{
public:
    AnsweredScene() : Scene(Tools::SystemType::Of<Scene>().FullName(), SceneHandlerContents{}) {}

    Platform::Routine SpawnLocalAgent() override
    {
        co_yield Scene::SpawnLocalAgent();
        if (onLocalAgent)
        {
            onLocalAgent();
        }
    }
    Platform::Routine SpawnBots() override
    {
        co_yield Scene::SpawnBots();
        if (onBots)
        {
            onBots();
        }
    }
    std::function<void()> onLocalAgent;
    std::function<void()> onBots;
};

// The player registry as far as the level scenes read it: this peer's player.
class LocalPlayerOnly final : public Core::IPlayerManager
{
public:
    IPlayer* Local() const override { return local; }
    void SetLocal(IPlayer* player) override { local = player; }
    void RegisterPlayer(IPlayer*) override {}
    void DeregisterPlayer(IPlayer*) override {}
    IPlayer* local = nullptr;
};

class LevelScenes : public ScenePeers
{
protected:
    void SetUp() override
    {
        ScenePeers::SetUp();
        // Without a session this peer's player has no reference: the scenes send no spawn request.
        _players->local = &_noSession;
        Core::VT::SetPlayerManager(_players);
    }
    void TearDown() override
    {
        Core::VT::SetPlayerManager(nullptr);
        ScenePeers::TearDown();
    }

    // A runner of the host, not controllable yet, kept across switches when asked.
    TestAgent& HostRunner(NetworkRunner& host, Platform::Net::PlayerRef owner, bool persistent = false)
    {
        TestAgent& agent = SpawnRunner(host, owner);
        agent.controllable = false;
        if (persistent)
        {
            Platform::Object::DontDestroyOnLoad(agent.gameObject());
        }
        return agent;
    }

    // A host whose player is this peer's (a test double, not a match record: no request goes out; the
    // scenes' answered spawns stand for the state authority's).
    NetworkRunner& RunningHost()
    {
        NetworkRunner& host = StartPersistentPeer(GameMode::Host);
        EXPECT_GE(StepUntil([&] { return host.IsRunning(); }), 0);
        _hostPlayer = std::make_unique<FakePlayer>(host.LocalPlayer(), "local");
        _players->local = _hostPlayer.get();
        return host;
    }

    FakePlayer _noSession{Platform::Net::PlayerRef::None(), "nobody"};
    std::unique_ptr<FakePlayer> _hostPlayer;
    std::shared_ptr<LocalPlayerOnly> _players = std::make_shared<LocalPlayerOnly>();
};

TEST_F(LevelScenes, TheGameLobbyLoadsItsStepsInOrderAndMakesEveryAgentPresentControllable)
{
    NetworkRunner& host = RunningHost();
    Platform::GameObject& session = Platform::GameObject::Create("SessionLauncher");
    Platform::Object::DontDestroyOnLoad(session);
    const SessionLauncher& launcher = session.AddComponent<SessionLauncher>();
    auto lobby = std::make_shared<AnsweredScene<GameLobbyScene>>();
    std::vector<TestAgent*> agents;
    lobby->onLocalAgent = [&] { agents.push_back(&HostRunner(host, host.LocalPlayer())); };
    lobby->onBots = [&] { agents.push_back(&HostRunner(host, Platform::Net::PlayerRef::None())); };

    ASSERT_GE(Switch("GameLobby", lobby), 0);

    // The local runner's request comes before the bots'.
    ASSERT_EQ(agents.size(), 2u);
    EXPECT_EQ(agents[0]->Object()->InputAuthority(), host.LocalPlayer());
    for (const TestAgent* agent : agents)
    {
        EXPECT_TRUE(agent->Controllable()) << agent->gameObject().Name();
    }
    EXPECT_EQ(_sceneManager->SceneType(), SceneType::GAME_LOBBY);
    EXPECT_EQ(launcher.Status(), ConnectionStatus::Loaded);
    // No level record reaches this scene: its ground is the scene's own.
    EXPECT_TRUE(Logged("Can't find preload level data"));
}

TEST_F(LevelScenes, TheGameLobbysGroundIsAFloorClosedByTwoWallsOnTheGroundLayer)
{
    ASSERT_GE(Switch("GameLobby", std::make_shared<AnsweredScene<GameLobbyScene>>()), 0);
    Platform::Physics::SyncTransforms();
    const int ground = Platform::LayerMask::GetMask({"Ground"});

    Platform::RaycastHit floor;
    ASSERT_TRUE(Platform::Physics::Raycast({5.0f, 5.0f, 0.0f}, Vector3::Down(), floor, 10.0f, ground));
    EXPECT_NEAR(floor.point.y, 0.0f, 1e-4f);
    for (const float direction : {1.0f, -1.0f})
    {
        Platform::RaycastHit wall;
        ASSERT_TRUE(Platform::Physics::Raycast({0.0f, 1.0f, 0.0f}, Vector3(direction, 0.0f, 0.0f), wall,
                                               50.0f, ground));
        EXPECT_NEAR(wall.point.x, direction * GameLobbyGround::kHalfLength, 1e-4f);
    }
    // Nothing past the walls: the floor ends with them.
    EXPECT_FALSE(Platform::Physics::Raycast({GameLobbyGround::kHalfLength + 3.0f, 5.0f, 0.0f},
                                            Vector3::Down(), 10.0f, ground));
}

struct ControlsCase
{
    const char* name;
    std::optional<GameMode> mode;
    const char* shown;
};

class GameLobbyControls : public LevelScenes, public ::testing::WithParamInterface<ControlsCase>
{
};

TEST_P(GameLobbyControls, AreShownOnlyWhereTheSessionRunnerIsAPlayer)
{
    if (const auto mode = GetParam().mode)
    {
        NetworkRunner& runner = StartPersistentPeer(*mode);
        ASSERT_GE(StepUntil([&] { return runner.IsRunning(); }), 0);
    }
    ASSERT_GE(Switch("GameLobby", std::make_shared<AnsweredScene<GameLobbyScene>>()), 0);
    EXPECT_EQ(_input.calls, (Steps{GetParam().shown}));
}

INSTANTIATE_TEST_SUITE_P(Runners, GameLobbyControls,
                         ::testing::Values(ControlsCase{"Host", GameMode::Host, "show"},
                                           ControlsCase{"Single", GameMode::Single, "show"},
                                           ControlsCase{"DedicatedServer", GameMode::Server, "hide"},
                                           ControlsCase{"NoSession", std::nullopt, "hide"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The level editor's controller as the editor scene meets it.
class FakeEditor final : public Platform::Behaviour,
                         public IEditorLevelLoading,
                         public Editor::IUserLevelEditorController
{
public:
    std::int32_t GetLoadCount() const override { return 7; }
    Platform::Task<void> LoadThemeDataFromLevelData() override
    {
        calls->push_back("theme");
        return theme->GetTask();
    }
    Platform::Task<void> LoadLevel() override
    {
        calls->push_back("level");
        return Platform::Task<void>::CompletedTask();
    }
    std::shared_ptr<Steps> calls = std::make_shared<Steps>();
    std::shared_ptr<Platform::TaskCompletionSource<void>> theme =
        std::make_shared<Platform::TaskCompletionSource<void>>();
};

TEST_F(LevelScenes, TheLevelEditorLoadsTheThemeThenLeavesTheLevelToTheEditorAndSpawnsOnlyTheLocalRunner)
{
    NetworkRunner& host = RunningHost();
    FakeEditor* editor = nullptr;
    sceneContents["LevelEditor"] = [&]
    {
        editor = &Platform::GameObject::Create("UserLevelEditorController").AddComponent<FakeEditor>();
        editor->gameObject().SetActive(false); // found inactive too
        Editor::IUserLevelEditorController::SetInstance(editor);
    };
    auto scene = std::make_shared<AnsweredScene<LevelEditorScene>>();
    std::vector<TestAgent*> agents;
    scene->onLocalAgent = [&] { agents.push_back(&HostRunner(host, host.LocalPlayer())); };
    // A new level: the preload reads no file.
    Platform::PlayerPrefs::SetInt(LevelSpawnableSceneBase::kCreateNewMapKey, 1);
    const int before = _services->finished;
    Core::SceneLoadingHandler::LoadScene("LevelEditor", scene);
    // The theme takes a few frames; the level is asked for only once it has loaded.
    int themeFrames = 0;
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      if (editor != nullptr && !editor->calls->empty() &&
                          !editor->theme->GetTask().IsCompleted() && ++themeFrames == 5)
                      {
                          EXPECT_EQ(*editor->calls, Steps{"theme"});
                          editor->theme->TrySetResult();
                      }
                      return _services->finished > before;
                  }),
              0);
    Editor::IUserLevelEditorController::SetInstance(nullptr);

    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(*editor->calls, (Steps{"theme", "level"}));
    ASSERT_EQ(agents.size(), 1u);
    EXPECT_TRUE(agents[0]->Controllable());
    EXPECT_EQ(_input.calls, Steps{"hide"});
    EXPECT_EQ(_sceneManager->SceneType(), SceneType::LEVEL_EDITOR);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(LevelSpawnableSceneBase::kCreateNewMapKey)) << "read once";
}

TEST_F(LevelScenes, LeavingTheGameLobbyOrTheEditorDespawnsEveryRunnerStillRegistered)
{
    for (const bool editor : {false, true})
    {
        SCOPED_TRACE(editor ? "editor" : "game lobby");
        NetworkRunner& host = RunningHost();
        std::shared_ptr<LevelSpawnableSceneBase> scene;
        auto lobby = std::make_shared<AnsweredScene<GameLobbyScene>>();
        auto levelEditor = std::make_shared<AnsweredScene<LevelEditorScene>>();
        const auto spawnThree = [&]
        {
            for (int i = 0; i < 3; ++i)
            {
                HostRunner(host, Platform::Net::PlayerRef::None(), true);
            }
        };
        lobby->onLocalAgent = spawnThree;
        levelEditor->onLocalAgent = spawnThree;
        Platform::PlayerPrefs::SetInt(LevelSpawnableSceneBase::kCreateNewMapKey, 1);
        ASSERT_GE(Switch(editor ? "LevelEditor" : "GameLobby",
                         editor ? std::shared_ptr<Core::ISceneHandler>(levelEditor) : lobby),
                  0);
        ASSERT_EQ(AgentManager::AllAgents().size(), 3u);
        const std::size_t logged = CountLogged("De-spawning agent ");

        ASSERT_GE(Switch("TestRoom", std::make_shared<AnsweredScene<TestRoomScene>>()), 0);
        Step(3);
        EXPECT_EQ(CountLogged("De-spawning agent ") - logged, 3u);
        EXPECT_TRUE(AgentManager::AllAgents().empty());
        host.Shutdown(true, Platform::Net::ShutdownReason::Ok).Forget();
        Step(3);
    }
}

TEST_F(LevelScenes, TheTestRoomAsksForTheLocalRunnerAndTheCameraFollowsItWhenItIsThereOnceAllHaveLoaded)
{
    NetworkRunner& host = RunningHost();
    // The scene's camera on its follow rig.
    FollowCameraRig* camera = nullptr;
    Platform::Camera* sceneCamera = nullptr;
    sceneContents["TestRoom"] = [&]
    {
        sceneCamera = &Platform::GameObject::Create("Main Camera").AddComponent<Platform::Camera>();
        camera = &Platform::GameObject::Create("CameraRig").AddComponent<FollowCameraRig>();
        camera->SetCamera(sceneCamera);
    };
    // The first visit: the runner asked for does not come; the camera keeps its target.
    auto room = std::make_shared<AnsweredScene<TestRoomScene>>();
    ASSERT_GE(Switch("TestRoom", room), 0);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Follow(), nullptr);
    // The test room builds nothing: without a level record it says so.
    EXPECT_TRUE(Logged("PreloadLevelData is not exists"));
    EXPECT_EQ(_sceneManager->SceneType(), SceneType::TEST_ROOM);

    // Entered again, the host answers the request at once: the camera follows the runner.
    TestAgent* runner = nullptr;
    room->onLocalAgent = [&] { runner = &HostRunner(host, host.LocalPlayer()); };
    ASSERT_GE(Switch("TestRoom", room), 0);
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(camera->Follow(), &runner->transform());
    // The rig places the scene camera to frame the runner, wherever it goes.
    runner->transform().SetPosition({40.0f, 3.0f, 0.0f});
    Step(2);
    const Platform::Vector3 framed = sceneCamera->transform().Position();
    EXPECT_EQ(framed, camera->CameraPositionFor({40.0f, 3.0f, 0.0f}));
    EXPECT_NEAR(framed.x, 40.0f, 10.0f);
}

TEST_F(LevelScenes, WithALevelRecordTheGameLobbyLoadsTheThemeFirstThenBuildsTilesAndInteractionsTogether)
{
    auto lobby = std::make_shared<AnsweredScene<GameLobbyScene>>();
    auto level = std::make_shared<UserLevelEditor::UserLevelData>();
    lobby->SetPreloadUserLevelData(level);
    auto theme = std::make_shared<Platform::TaskCompletionSource<void>>();
    auto built = std::make_shared<std::vector<std::pair<std::string, int>>>();
    const auto step = [built](const char* name, std::shared_ptr<Platform::TaskCompletionSource<void>> done)
    {
        return [built, name, done](std::shared_ptr<UserLevelEditor::UserLevelData> record)
        {
            EXPECT_NE(record, nullptr);
            built->emplace_back(name, Platform::Time::FrameCount());
            return done ? done->GetTask() : Platform::Task<void>::CompletedTask();
        };
    };
    lobby->SetLevelStepsSource(
        [&] {
            return GameLobbyScene::LevelSteps{step("theme", theme), step("tiles", {}),
                                              step("interactions", {})};
        });

    const int before = _services->finished;
    Core::SceneLoadingHandler::LoadScene("GameLobby", lobby);
    ASSERT_GE(StepUntil([&] { return !built->empty(); }), 0);
    Step(10);
    ASSERT_EQ(built->size(), 1u);
    theme->TrySetResult();
    ASSERT_GE(StepUntil([&] { return _services->finished > before; }), 0);

    ASSERT_EQ(built->size(), 3u);
    EXPECT_EQ((*built)[1].first, "tiles");
    EXPECT_EQ((*built)[2].first, "interactions");
    EXPECT_EQ((*built)[1].second, (*built)[2].second);
    EXPECT_FALSE(Logged("Can't find preload level data"));
}

TEST_F(LevelScenes, TheGameLobbyBuildsWithTheScenesLevelSpawner)
{
    sceneContents["GameLobby"] = []
    {
        Platform::GameObject& spawner = Platform::GameObject::Create("LevelSpawner");
        spawner.SetActive(false); // found inactive too
        spawner.AddComponent<UserLevelEditor::LevelSpawner>();
    };
    auto lobby = std::make_shared<AnsweredScene<GameLobbyScene>>();
    auto level = std::make_shared<UserLevelEditor::UserLevelData>();
    level->ThemeID = 9999;
    lobby->SetPreloadUserLevelData(level);
    // No buffs to pool: the theme's failure is the load's only one.
    Data::DataManager::Instance().ConvertToData(Data::GameDataAsset{});

    ASSERT_GE(Switch("GameLobby", lobby), 0);
    // The spawner's theme step ran on the record and refused it; the load ended with that error and the
    // scene opened.
    EXPECT_TRUE(Logged("Loading Theme Data: theme 9999 of the level is not in the theme table"));
    EXPECT_EQ(_sceneManager->SceneType(), SceneType::GAME_LOBBY);
}

TEST_F(LevelScenes, TheTestRoomReloadsItsTrackOnDemandWhileItIsCurrent)
{
    auto room = std::make_shared<AnsweredScene<TestRoomScene>>();
    ASSERT_GE(Switch("TestRoom", room), 0);
    ASSERT_EQ(CountLogged("PreloadLevelData is not exists"), 1u);

    // Without a level record the reload says so again; with one it loads without a word.
    Platform::RoutineHandle reload = Platform::StartRoutine(room->ReloadTrack());
    ASSERT_GE(StepUntil([&] { return !Platform::IsRoutineRunning(reload); }), 0);
    EXPECT_EQ(CountLogged("PreloadLevelData is not exists"), 2u);
    room->SetPreloadUserLevelData(std::make_shared<UserLevelEditor::UserLevelData>());
    reload = Platform::StartRoutine(room->ReloadTrack());
    ASSERT_GE(StepUntil([&] { return !Platform::IsRoutineRunning(reload); }), 0);
    Step(2);
    EXPECT_EQ(CountLogged("PreloadLevelData is not exists"), 2u);
}

SceneHandlerContents CountedContents()
{
    SceneHandlerContents contents;
    contents.SceneSpriteAtlases.emplace_back("atlas/Scene");
    contents.UIObjects.resize(2);
    contents.Effects = {Platform::Content::ContentReference("Effect/A"),
                        Platform::Content::ContentReference("Effect/B")};
    return contents;
}

TEST_F(LevelScenes, TheLoadCountsFollowWhatEachSceneLoads)
{
    // One atlas, two UI objects, two effects, no sound table, no game manager (no decks): the game lobby
    // and the test room count each effect twice (a location and an instance), two steps for each of the
    // content set's 24 buff effect addresses, and one step more.
    const auto game = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
    Data::DataManager::Instance().ConvertToData(*game);
    constexpr int buffs = 2 * 24;
    EXPECT_EQ(GameLobbyScene("GameLobbyScene", CountedContents()).TotalLoadCount(),
              1 + 2 + 2 * 2 + buffs + 1);
    EXPECT_EQ(TestRoomScene("TestRoomScene", CountedContents()).TotalLoadCount(), 1 + 2 + 2 * 2 + buffs + 1);

    // The editor counts no effect references but every shooter of the content set: the ball and the fire
    // shooter each have two materials, an effect and its end effect (4 + 4), plus the editor's theme.
    const auto effects = Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET);
    Data::DataManager::Instance().ConvertToData(*effects);
    auto& editor = Platform::GameObject::Create("UserLevelEditorController").AddComponent<FakeEditor>();
    ScopedInstance<Editor::IUserLevelEditorController> registered(&editor);
    EXPECT_EQ(LevelEditorScene::ProjectileShooterLoadCount(), 8);
    EXPECT_EQ(LevelEditorScene("LevelEditorScene", CountedContents()).TotalLoadCount(),
              1 + 2 + buffs + 1 + 8 + 7);
}

} // namespace
} // namespace Vantrel::Engine::Testing
