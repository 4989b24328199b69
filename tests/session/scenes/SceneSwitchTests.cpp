/*
 * Drives a GameSceneManager through scene switches frame by frame and checks what its handlers,
 * the atlas manager, a network runner and the loading screen did. The fixture writes a small
 * content catalog with its atlas files, registers the scenes and handlers and initialises the
 * manager; a test then tunes a handler, calls SetGameScene and lets RunSwitch step the engine
 * until an expected log line appears. Handlers, popups and runner callbacks write into one shared
 * CallLog, so order across them can be compared. The networked objects exist only once the Lobby
 * scene has been built, so tests that use them load that scene first.
 */
#include "ScenesTestSupport.h"

#include "framework/debugtools/OptimizeDebuger.h"
#include "framework/display/AtlasManager.h"
#include "platform/engine/Object.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture2D.h"
#include "session/scenes/GameSceneManager.h"
#include "session/scenes/SessionSceneLoadingServices.h"
#include "tests/session/support/SessionTestSupport.h"

#include <gmock/gmock.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using ::testing::ElementsAre;

// Each internalId is a path below the Android folder of the content root, where the fixture's
// constructor writes the files. The lobby handler also asks for "MissingIcons", which has no entry
// here, so that lookup fails at the address and not at the file.
constexpr const char* kCatalog = R"({"locations":[
    {"address":"CommonIcons","internalId":"atlas/common.json"},
    {"address":"LobbyIcons","internalId":"atlas/lobby.json"},
    {"address":"GameIcons","internalId":"atlas/game.json"},
    {"address":"BrokenIcons","internalId":"atlas/broken.json"},
    {"address":"tex/icons","internalId":"tex/icons.png"}
]})";

// The name goes into the JSON unescaped, so it must hold no quotes or backslashes.
std::string AtlasDescription(const std::string& name)
{
    // The texture is named by its catalog address, not its file path. The 4 by 4 "coin" rectangle
    // lies inside the 8 by 8 texture the fixture writes.
    return R"({"name":")" + name + R"(","texture":"tex/icons","sprites":[{"name":"coin","rect":[0,0,4,4]}]})";
}

// A scene manager (started on a type that runs no start-up) with the session's loading services, two
// handlers, sprite atlases in the content catalog and the six engine scenes.
class SceneSwitchTest : public ScenesTest
{
protected:
    SceneSwitchTest()
    {
        for (const char* name : {"CommonIcons", "LobbyIcons", "GameIcons"})
        {
            // The file name has to agree with the catalog's internalId for the same atlas;
            // "GameIcons" takes the last branch.
            WriteWholeFile(ContentRoot() / "Android/atlas" /
                               (std::string(name) == "CommonIcons"  ? "common.json"
                                : std::string(name) == "LobbyIcons" ? "lobby.json"
                                                                    : "game.json"),
                           AtlasDescription(name));
        }
        // Readable JSON without a texture: the address and the file are found, and the failure
        // comes later, while the atlas is built.
        WriteWholeFile(ContentRoot() / "Android/atlas/broken.json", R"({"name":"BrokenIcons"})");
        // A really encoded PNG, so the atlases that name "tex/icons" get an image that can be
        // decoded.
        const std::vector<std::uint8_t> png = Platform::Texture2D(8, 8).EncodeToPNG();
        WriteWholeFile(ContentRoot() / "Android/tex/icons.png", std::string(png.begin(), png.end()));
        // Writes the catalog and steps the engine until the content system is initialised, so the
        // handlers can load by address from here on.
        StartContent(kCatalog);

        for (const char* name : {"TitleScene", "GameLobby", "Level", "TestRoom", "LevelEditor"})
        {
            Platform::SceneManager::RegisterScene(name, [](Platform::Scene) {});
        }
        // The builder runs on each load of "Lobby", so the three object pointers refer to the
        // scene built last.
        Platform::SceneManager::RegisterScene("Lobby", [this](Platform::Scene) { BuildLobby(); });
        Platform::SceneManager::LoadScene("TitleScene");
        Step();

        // Installs process-wide services; the base fixture's destructor takes them out again with
        // SetServices(nullptr).
        GameSceneManager::InstallSceneLoadingServices();
        Platform::GameObject& object = Platform::GameObject::Create("GameSceneManager");
        // Kept inactive while the start type and the handlers are set, so the component is fully
        // configured before it is activated and initialised.
        object.SetActive(false);
        manager = &object.AddComponent<GameSceneManager>();
        manager->SetStartSceneType(SceneType::NONE);
        manager->RegisterSceneHandler(SceneType::NONE, first);
        manager->RegisterSceneHandler(SceneType::LOBBY, lobby);
        manager->RegisterSceneHandler(SceneType::GAME_LOBBY, game);
        object.SetActive(true);
        manager->Init(false);
    }

    // The lobby scene holds networked objects placed in it: one active, one inactive, one inactive but
    // marked as switched on by the game.
    void BuildLobby()
    {
        // Children are created in the order Active, Hidden, Switched; the depth-first search test
        // depends on that order.
        Platform::GameObject& world = Platform::GameObject::Create("World");
        active = &Platform::GameObject::Create("Active", &world.Transform())
                      .AddComponent<Platform::Net::NetworkObject>();
        Platform::GameObject& hidden = Platform::GameObject::Create("Hidden", &world.Transform());
        hidden.SetActive(false);
        // This object's own active flag is left alone: it is inactive through its parent "Hidden".
        // "Switched" below is turned off itself, so both ways of being inactive are present.
        inactive = &Platform::GameObject::Create("Inactive", &hidden.Transform())
                        .AddComponent<Platform::Net::NetworkObject>();
        Platform::GameObject& switched = Platform::GameObject::Create("Switched", &world.Transform());
        switched.SetActive(false);
        activated = &switched.AddComponent<Platform::Net::NetworkObject>();
        // This mark is the difference that lets an inactive object still be taken over by the
        // runner.
        activated->SetActivatedByUser(true);
    }

    // Steps until lastLine has been logged exactly once, then three frames more so that work
    // following that line can settle. The line must be new to the test: one already logged ends
    // the wait at once, and one logged twice can never satisfy it.
    void RunSwitch(const std::string& lastLine)
    {
        StepUntil([&] { return log.Count(lastLine) == 1; });
        Step(3);
    }

    // Collapses runs of equal texts among the samples, since a text usually stays for several
    // frames: "0%", "0%", "25%" becomes "0%", "25%". A text that comes back after a different one
    // is listed again.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& [text, value] : shown)
        {
            if (texts.empty() || texts.back() != text)
            {
                texts.push_back(text);
            }
        }
        return texts;
    }

    // Counts lines that start with the "popup:" prefix the base fixture's opener writes; rfind
    // from position 0 can match only at the start.
    int Popups() const
    {
        return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(),
                                              [](const std::string& line)
                                              { return line.rfind("popup:", 0) == 0; }));
    }

    // Not owned: the component belongs to its game object in the engine.
    GameSceneManager* manager = nullptr;
    // The log these handlers refer to is a member of the base fixture, so it is built before them
    // and destroyed after them.
    std::shared_ptr<RecordingSceneHandler> first = std::make_shared<RecordingSceneHandler>("first", log);
    // The second list holds the scene's own atlases and the third the shared ones. Of the three
    // scene atlases only "LobbyIcons" can load.
    std::shared_ptr<RecordingSceneHandler> lobby = std::make_shared<RecordingSceneHandler>(
        "lobby", log,
        SceneHandlerContents{{},
                             {Platform::Content::ContentReference("LobbyIcons"),
                              Platform::Content::ContentReference("MissingIcons"),
                              Platform::Content::ContentReference("BrokenIcons")},
                             {Platform::Content::ContentReference("CommonIcons")},
                             {}});
    // Shares "CommonIcons" with the lobby, so moving between the two shows which atlases stay and
    // which go.
    std::shared_ptr<RecordingSceneHandler> game = std::make_shared<RecordingSceneHandler>(
        "game", log,
        SceneHandlerContents{{},
                             {Platform::Content::ContentReference("GameIcons")},
                             {Platform::Content::ContentReference("CommonIcons")},
                             {}});
    // Null until BuildLobby has run, and owned by the Lobby scene, so not to be used after that
    // scene is gone.
    Platform::Net::NetworkObject* active = nullptr;
    Platform::Net::NetworkObject* inactive = nullptr;
    Platform::Net::NetworkObject* activated = nullptr;
};

// Checks the whole order of one switch, from the old handler's release to the new one's spawn
// turn, together with the texts shown meanwhile.
TEST_F(SceneSwitchTest, ASwitchCallsTheHandlersInOrderWithTheProgressTexts)
{
    // Four counted steps make each worth a quarter, hence the "25%" expected after "0%". The two
    // extra frames keep the load open a little longer.
    lobby->loadCount = 4;
    lobby->loadFrames = 2;
    manager->SetGameScene(SceneType::LOBBY, "");
    // Checked before a frame is stepped: the type and the current handler change inside
    // SetGameScene, while the loading itself needs frames.
    EXPECT_EQ(manager->SceneType(), SceneType::LOADING);
    EXPECT_EQ(manager->GetCurrentGameScene(), lobby);
    RunSwitch("lobby.NetworkSpawnReady");

    // Both popups fall between "Load" and "Loaded" because the handler awaits its atlas loads in
    // between.
    EXPECT_THAT(log.lines, ElementsAre("first.Release", "lobby.PreLoad", "lobby.TotalLoadCount", "lobby.Load",
                                       "popup:error_network_connection", "popup:error_network_connection",
                                       "lobby.Loaded", "lobby.SwitchScene", "lobby.SwitchScene.End",
                                       "lobby.Init", "lobby.NetworkSpawnReady"));
    const std::vector<std::string> texts = Texts();
    // Only the first four texts and the last are fixed. The steps between may differ in how many
    // frames they are visible, so just a minimum length is required.
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0], "");
    EXPECT_EQ(texts[1], "Initializing...");
    EXPECT_EQ(texts[2], "0%");
    EXPECT_EQ(texts[3], "25%");
    EXPECT_EQ(texts.back(), "100%");
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(Core::SceneLoadingHandler::CurrentSceneHandler(), lobby);
    // The lobby handler sets no type of its own: the type stays LOADING until a known handler class sets it.
    manager->SetSceneType<RecordingSceneHandler>();
    EXPECT_EQ(manager->SceneType(), SceneType::LOADING);
    // Here the type is chosen by the full class name given as text; the lobby class does not count
    // as a game scene, the test room does.
    manager->SetSceneTypeOfClass("Vantrel::Engine::LobbyScene");
    EXPECT_EQ(manager->SceneType(), SceneType::LOBBY);
    EXPECT_FALSE(manager->IsGameScene());
    manager->SetSceneTypeOfClass("Vantrel::Engine::TestRoomScene");
    EXPECT_TRUE(manager->IsGameScene());
}

// Reaching "NetworkSpawnReady" in RunSwitch is itself part of the check: a failed atlas is
// reported but does not stop the sequence.
TEST_F(SceneSwitchTest, FailingAtlasesEachOpenOnePopupAndTheSceneStillOpens)
{
    manager->SetGameScene(SceneType::LOBBY, "");
    RunSwitch("lobby.NetworkSpawnReady");
    // "MissingIcons" has no location and "BrokenIcons" no texture: one popup each.
    EXPECT_EQ(Popups(), 2);
    EXPECT_TRUE(Logged(Core::eLogType::Error, "MissingIcons"));
    EXPECT_TRUE(Logged(Core::eLogType::Error, "BrokenIcons"));
    Core::AtlasManager& atlases = Core::AtlasManager::Instance();
    EXPECT_TRUE(atlases.Exists("LobbyIcons"));
    EXPECT_TRUE(atlases.Exists("CommonIcons"));
    EXPECT_FALSE(atlases.Exists("BrokenIcons"));
    // The lobby lists three scene atlases, but the two that failed leave no entry, so the count is
    // 1.
    EXPECT_EQ(atlases.SceneAtlasCount(), 1u);
    EXPECT_EQ(atlases.CommonAtlasCount(), 1u);
    EXPECT_NE(atlases.GetSprite("coin"), nullptr);
    EXPECT_TRUE(Logged(Core::eLogType::Log, "LoadAtlas: "));
}

// Uses pointer identity to tell binding from reloading: the atlas delivered after the second
// switch must be the very object delivered before it.
TEST_F(SceneSwitchTest, ASharedAtlasIsBoundNotReloadedAndSceneAtlasesGoWithTheirScene)
{
    manager->SetGameScene(SceneType::LOBBY, "");
    RunSwitch("lobby.NetworkSpawnReady");
    std::shared_ptr<Platform::SpriteAtlas> firstCommon;
    Core::AtlasManager::Instance().RequestLateBindingAtlas(
        "CommonIcons", [&](std::shared_ptr<Platform::SpriteAtlas> atlas) { firstCommon = std::move(atlas); });
    // Answers the request made just above before returning, as the assertion that follows steps no
    // frame in between.
    Core::AtlasManager::Instance().BindingCommonAtlas("CommonIcons");
    ASSERT_NE(firstCommon, nullptr);

    std::vector<std::shared_ptr<Platform::SpriteAtlas>> answered;
    // Left pending on purpose of the next switch: the game handler lists "CommonIcons" too, and
    // its loading has to answer this request.
    Core::AtlasManager::Instance().RequestLateBindingAtlas("CommonIcons",
                                                           [&](std::shared_ptr<Platform::SpriteAtlas> atlas)
                                                           { answered.push_back(std::move(atlas)); });
    manager->SetGameScene(SceneType::GAME_LOBBY, "");
    RunSwitch("game.NetworkSpawnReady");

    EXPECT_EQ(log.Count("lobby.Release"), 1);
    ASSERT_EQ(answered.size(), 1u) << "the pending request is answered once, by binding";
    EXPECT_EQ(answered.front(), firstCommon);
    Core::AtlasManager& atlases = Core::AtlasManager::Instance();
    EXPECT_FALSE(atlases.Exists("LobbyIcons")) << "the lobby's own atlas went with the lobby";
    EXPECT_TRUE(atlases.Exists("GameIcons"));
    EXPECT_EQ(atlases.CommonAtlasCount(), 1u);
    EXPECT_EQ(Popups(), 2) << "only the lobby's two broken atlases";
}

// Neither type has a default scene name, so with an empty name nothing may change: not the
// handler, the type, the log or the scene to load.
TEST_F(SceneSwitchTest, ASceneNameIsNeededForASwitch)
{
    for (SceneType type : {SceneType::LOADING, SceneType::NONE})
    {
        manager->SetGameScene(type, "");
        // Five frames give a switch time to show up in the log if one had been started.
        Step(5);
        EXPECT_EQ(manager->GetCurrentGameScene(), first);
        EXPECT_EQ(manager->SceneType(), SceneType::NONE);
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(Core::SceneLoadingHandler::SceneToLoad(), "");
    }
    EXPECT_TRUE(Logged(Core::eLogType::Error, "SetGameMode sceneToLoad is null or empty"));
    // A named scene goes even for a type without a default name.
    manager->SetGameScene(SceneType::NONE, "TestRoom");
    // "first" is both the current handler and the one registered for NONE. Its release is enough
    // to wait for, since only the requested scene name is checked afterwards.
    RunSwitch("first.Release");
    EXPECT_EQ(Core::SceneLoadingHandler::SceneToLoad(), "TestRoom");
}

// A load of no counted steps shows a full bar at "100%" from its first frame rather than dividing by zero.
class EmptyLoadCountTest : public SceneSwitchTest, public ::testing::WithParamInterface<int>
{
};

// Reads the samples as a small state machine: those before "0%" are skipped, those after it must
// show "100%" with a bar of 1, and "Waiting for others..." ends the load phase.
TEST_P(EmptyLoadCountTest, ShowsAFullBar)
{
    game->loadCount = GetParam();
    // Holds the load open for some frames, so there are samples to examine.
    game->loadFrames = 3;
    manager->SetGameScene(SceneType::GAME_LOBBY, "");
    RunSwitch("game.NetworkSpawnReady");
    bool counting = false;
    int frames = 0;
    for (const auto& [text, value] : shown)
    {
        if (text == "0%")
        {
            counting = true;
            continue;
        }
        if (text == "Waiting for others...")
        {
            break;
        }
        if (counting && text != "100%")
        {
            ADD_FAILURE() << "shown during the load: " << text;
        }
        if (counting)
        {
            EXPECT_FLOAT_EQ(value, 1.0f);
            ++frames;
        }
    }
    // Without this minimum the loop would also pass when no sample of the load phase was found at
    // all.
    EXPECT_GE(frames, 2);
}

// Zero is the division case; -3 covers a negative total, which would turn a share of it negative.
INSTANTIATE_TEST_SUITE_P(Counts, EmptyLoadCountTest, ::testing::Values(0, -3));

// Writes the runner's scene notifications into the same log as the handlers, so their positions
// can be compared. It holds a reference to the log and must be removed from the runner before it
// is destroyed.
class RunnerCallbacks : public Platform::Net::INetworkRunnerCallbacks
{
public:
    explicit RunnerCallbacks(CallLog& log) : _log(log) {}
    void OnSceneLoadStart(Platform::Net::NetworkRunner&) override { _log.Add("runner.SceneLoadStart"); }
    void OnSceneLoadDone(Platform::Net::NetworkRunner&) override { _log.Add("runner.SceneLoadDone"); }

private:
    CallLog& _log;
};

// Checks that the objects placed in the scene are still unregistered during the handler's
// SwitchScene turn and are taken over before its Init.
TEST_F(SceneSwitchTest, TheRunnerTakesTheScenesNetworkedObjectsAfterTheSwitch)
{
    Platform::Net::NetworkPrefabTable templates;
    Platform::GameObject& object = Platform::GameObject::Create("Runner");
    // The runner has to survive the scene change it takes part in.
    Platform::Object::DontDestroyOnLoad(object);
    auto& runner = object.AddComponent<Platform::Net::NetworkRunner>();
    RunnerCallbacks callbacks(log);
    runner.AddCallbacks(callbacks);
    Platform::Net::StartGameArgs args;
    args.Mode = Platform::Net::GameMode::Single;
    args.SessionName = "lobby";
    args.Templates = &templates;
    args.SceneManager = manager;
    args.RegisterLoadedScenes = false;
    Platform::Task<Platform::Net::StartGameResult> start = runner.StartGame(std::move(args));
    StepUntil([&] { return start.IsCompleted(); });
    ASSERT_TRUE(start.GetResult().Ok);
    EXPECT_EQ(manager->Runner(), &runner);

    bool unregisteredDuringSwitch = false;
    // Runs inside the handler's SwitchScene turn. The null test comes first because the pointers
    // are set only once the Lobby scene has been built.
    lobby->onSwitchScene = [&]
    { unregisteredDuringSwitch = active != nullptr && !active->IsValid() && !activated->IsValid(); };
    manager->SetGameScene(SceneType::LOBBY, "");
    RunSwitch("lobby.NetworkSpawnReady");

    EXPECT_TRUE(unregisteredDuringSwitch);
    EXPECT_LT(log.IndexOf("runner.SceneLoadStart"), log.IndexOf("lobby.SwitchScene"));
    // The last notification is used because an earlier one may come from starting the runner. A
    // missing line gives npos, the largest value, which this check would accept but the next one
    // rejects.
    EXPECT_GT(log.LastIndexOf("runner.SceneLoadDone"), log.IndexOf("lobby.SwitchScene.End"));
    EXPECT_LT(log.LastIndexOf("runner.SceneLoadDone"), log.IndexOf("lobby.Init"));
    EXPECT_TRUE(active->IsValid());
    EXPECT_TRUE(active->IsSceneObject());
    EXPECT_TRUE(activated->IsValid());
    EXPECT_FALSE(inactive->IsValid())
        << "an inactive object not switched on by the game stays with the scene";
    // The callbacks are a local object, so they are taken off the runner before they go out of
    // scope.
    runner.RemoveCallbacks(callbacks);
}

// Holds just the local player as a pointer it does not own; registering and deregistering players
// has no effect.
class LocalPlayerRegistry : public Core::IPlayerManager
{
public:
    IPlayer* Local() const override { return local; }
    void SetLocal(IPlayer* player) override { local = player; }
    void RegisterPlayer(IPlayer*) override {}
    void DeregisterPlayer(IPlayer*) override {}
    IPlayer* local = nullptr;
};

// Goes through the answers in stages: without a runner, with a single-player runner, then with a
// local player whose record and reference change step by step.
TEST_F(SceneSwitchTest, TheSessionAnswersTheLoadingSequenceFromItsRunnerAndLocalPlayer)
{
    SessionSceneLoadingServices services;
    EXPECT_FALSE(services.IsSessionRunning()) << "no runner";
    EXPECT_FALSE(services.IsSessionServer());
    EXPECT_FALSE(services.HasGameManager());
    EXPECT_FALSE(services.HasSyncedLoadingManager());
    EXPECT_TRUE(services.SyncedLoadingAllSynced()) << "no barrier holds nobody back";
    // Unlike the queries around it, which have an answer without a session, this one throws.
    EXPECT_THROW((void)services.AllPlayerInfoCount(), std::logic_error);
    EXPECT_FALSE(services.IsLocalAgentReady()) << "no local player";

    Platform::Net::NetworkPrefabTable templates;
    Platform::GameObject& object = Platform::GameObject::Create("Runner");
    Platform::Object::DontDestroyOnLoad(object);
    auto& runner = object.AddComponent<Platform::Net::NetworkRunner>();
    Platform::Net::StartGameArgs args;
    args.Mode = Platform::Net::GameMode::Single;
    args.Templates = &templates;
    args.SceneManager = manager;
    args.RegisterLoadedScenes = false;
    Platform::Task<Platform::Net::StartGameResult> start = runner.StartGame(std::move(args));
    StepUntil([&] { return start.IsCompleted(); });
    // The switch is needed for more than the runner: it builds the Lobby and registers "active",
    // which serves below as the player's spawned record.
    manager->SetGameScene(SceneType::LOBBY, "");
    RunSwitch("lobby.NetworkSpawnReady");
    EXPECT_TRUE(services.IsSessionRunning());
    EXPECT_TRUE(services.IsSessionServer()) << "a single-player runner is its own server";

    const auto players = std::make_shared<LocalPlayerRegistry>();
    Core::VT::SetPlayerManager(std::static_pointer_cast<Core::IPlayerManager>(players));
    FakePlayer local(Platform::Net::PlayerRef::None());
    players->local = &local;
    EXPECT_FALSE(services.IsLocalAgentReady()) << "its record is not spawned";
    local.object = active;
    EXPECT_TRUE(services.IsLocalAgentReady()) << "the none player needs no runner";
    // Same spawned record, different player: readiness now depends on an agent entry, and there is
    // none for this one.
    local.ref = Platform::Net::PlayerRef::FromRaw(1);
    EXPECT_FALSE(services.IsLocalAgentReady()) << "a player without an agent registry entry";

    auto& debugger = Platform::GameObject::Create("OptimizeDebuger").AddComponent<VTDebug::OptimizeDebuger>();
    debugger.SetActive();
    ASSERT_TRUE(debugger.IsActive());
    services.ClearOptimizeDebugger();
    EXPECT_FALSE(debugger.IsActive());

    // Written and read through the services, then read from the manager, to show that both work on
    // the same scene type.
    services.SetLoadingSceneType();
    EXPECT_TRUE(services.IsLoadingSceneType());
    EXPECT_EQ(manager->SceneType(), SceneType::LOADING);
}

// Loads the scene directly, without a switch or a runner. Of World's subtree, "Inactive" is left
// out and the other two come in the order they were created.
TEST_F(SceneSwitchTest, FindNetworkObjectsKeepsPlacedObjectsInDepthFirstOrder)
{
    Platform::SceneManager::LoadScene("Lobby");
    Step();
    const Platform::Scene scene = Platform::SceneManager::GetSceneByName("Lobby");
    EXPECT_THAT(GameSceneBase::FindNetworkObjects(scene), ElementsAre(active, activated));
    EXPECT_EQ(GameSceneBase::FindSessionRunner(), nullptr);
}

// A null launcher is enough, since just the forwarding and its order are checked.
TEST_F(SceneSwitchTest, TheLauncherReachesEveryHandlerInRegistrationOrder)
{
    manager->SetGameLauncher(nullptr);
    EXPECT_THAT(log.lines,
                ElementsAre("first.SetGameLauncher", "lobby.SetGameLauncher", "game.SetGameLauncher"));
}

} // namespace
} // namespace Vantrel::Engine::Testing
