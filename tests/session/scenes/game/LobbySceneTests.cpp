/*
 * Enters a LobbyScene through the loading sequence against a scripted backend and checks the calls
 * made, the popups shown, the leftovers despawned and the screens opened. The tests decide how
 * Sync, GetCatalog and GetLayout answer, start the switch to the lobby, step frames until it has
 * ended, then read the shared call list, the popup list and the scene. Sync gets a new completion
 * source on every call, so it is answered after it was asked or through answerSync; the other two
 * may be answered in advance. The last test only builds a scene and counts its load.
 */
#include "LobbyTestSupport.h"

#include "framework/sound/SoundManager.h"
#include "match/core/skills/deck/DeckItemNetworkStruct.h"
#include "session/launcher/GameLauncher.h"
#include "session/pools/NetworkObjectPool.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

TEST_F(LobbyEntry, TheBackendRequestsStartWithTheLoadAndAreAwaitedOnlyOnceTheSceneIsSwitchedIn)
{
    const std::uint64_t sounds = Core::SoundManager::Instance().PlayRequests();
    // A deck a match left behind.
    const std::vector<DeckItemNetworkStruct> deck(1);
    DeckManager::Instance().AddPlayerDeckItems(0, deck);
    StartSwitch(std::make_shared<LobbyScene>("LobbyScene", SceneHandlerContents{}));
    EXPECT_EQ(*_calls, (Lines{"Sync", "GetCatalog", "GetLayout", "GalleryController.Init"}));

    // Unanswered, the requests hold the switch behind the loading screen; nothing is refreshed.
    Step(120);
    EXPECT_FALSE(SwitchEnded());
    EXPECT_EQ(Count("TopFrameUI.Refresh"), 0u);
    EXPECT_TRUE(_popups->empty());

    // Has to follow StartSwitch: Sync() replaces its completion source when it is called, so an
    // answer given earlier would go to a source whose task the scene never receives.
    _frontend.AnswerAll();
    ASSERT_GE(StepUntil([&] { return SwitchEnded(); }), 0);
    const Lines after(_calls->begin() + 4, _calls->end());
    EXPECT_EQ(after, (Lines{"TopFrameUI.Refresh", "LobbyUI.Refresh", "TryClaimLootBox",
                            "GroupRunnerManager.Clear", "GalleryController.InitCamera"}));
    EXPECT_TRUE(_popups->empty());
    EXPECT_EQ(_sceneManager->SceneType(), SceneType::LOBBY);
    EXPECT_TRUE(DeckManager::Instance().PlayerDeckItems().empty());
    // The lobby's sound starts once the loading has ended.
    EXPECT_EQ(Core::SoundManager::Instance().PlayRequests(), sounds + 1);
}

struct RequestCase
{
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* name;
    // Which of Sync, GetCatalog, GetLayout fails (-1: none) and which never answers (-1: none).
    int failing;
    int silent;
};

class LobbyRequests : public LobbyEntry, public ::testing::WithParamInterface<RequestCase>
{
};

TEST_P(LobbyRequests, AFailedOrSilentRequestShowsTheLobbyErrorAndNothingIsRefreshed)
{
    StartSwitch(std::make_shared<LobbyScene>("LobbyScene", SceneHandlerContents{}));
    const RequestCase& request = GetParam();
    const auto fail = std::make_exception_ptr(std::runtime_error("the service answered 503"));
    // Generic because the three sources carry different result types; the index uses the numbering
    // of RequestCase. For the CatalogFails row, calls 0 and 2 set a result and call 1 sets the
    // exception.
    const auto settle = [&](int which, auto& source)
    {
        if (which == request.silent)
        {
            return;
        }
        if (which == request.failing)
        {
            source->TrySetException(fail);
        }
        else if constexpr (requires { source->TrySetResult(); })
        {
            // Chosen at compile time for a source whose result takes no argument. The source type
            // is a template parameter, so the branch that does not fit it is discarded instead of
            // failing to compile.
            source->TrySetResult();
        }
        else
        {
            source->TrySetResult({});
        }
    };
    settle(0, _frontend.sync);
    settle(1, _frontend.catalog);
    settle(2, _frontend.layout);

    ASSERT_GE(StepUntil([&] { return SwitchEnded(); }, 60 * 40), 0);
    ASSERT_EQ(_popups->size(), 1u);
    EXPECT_EQ(_popups->front().second, LobbyErrorText());
    // The literal shows that the localization table was really loaded; comparing with
    // LobbyErrorText alone would also pass if both lookups gave the same wrong text.
    EXPECT_EQ(_popups->front().second, "The lobby could not be prepared.");
    if (request.silent >= 0)
    {
        // On the frame clock: the limit runs from the request's start, so the popup comes after 30 s and
        // within the frames of the load and the switch.
        const float waited = _popups->front().first - _frontend.firstCallTime;
        // The wait is counted from the first recorded backend call. With that call at 2.0 s, the
        // popup is accepted from 32.0 s up to, but not including, 32.5 s.
        EXPECT_GE(waited, LobbyScene::kRequestTimeLimitSeconds);
        EXPECT_LT(waited, LobbyScene::kRequestTimeLimitSeconds + 0.5f);
    }
    EXPECT_EQ(Count("TopFrameUI.Refresh"), 0u);
    EXPECT_EQ(Count("LobbyUI.Refresh"), 0u);
    EXPECT_EQ(Count("TryClaimLootBox"), 0u);
    // The lobby still opens.
    EXPECT_EQ(Count("GroupRunnerManager.Clear"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Backend, LobbyRequests,
    ::testing::Values(RequestCase{"SyncFails", 0, -1}, RequestCase{"CatalogFails", 1, -1},
                      RequestCase{"LayoutFails", 2, -1}, RequestCase{"SyncNeverAnswers", -1, 0},
                      RequestCase{"CatalogNeverAnswers", -1, 1}, RequestCase{"LayoutNeverAnswers", -1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyEntry, LeftOverRunnersAreDespawnedOneEveryTenthOfASecondAndEachIsLogged)
{
    NetworkRunner& host = StartPersistentPeer(GameMode::Host);
    ASSERT_GE(StepUntil([&] { return host.IsRunning(); }), 0);
    for (int i = 0; i < 3; ++i)
    {
        // Persistent, so that the scene switch itself does not destroy the runners before the
        // lobby gets to despawn them.
        Platform::Object::DontDestroyOnLoad(SpawnRunner(host, Platform::Net::PlayerRef::None()).gameObject());
    }
    Step();
    ASSERT_EQ(AgentManager::AllAgents().size(), 3u);
    // The answers are ready before the switch starts, so no backend wait mixes with the
    // despawning. Sync needs the flag, because a result set on its current source would be lost
    // when Sync() replaces it.
    _frontend.answerSync = true;
    _frontend.catalog->TrySetResult({});
    _frontend.layout->TrySetResult(nullptr);

    std::vector<float> despawnTimes;
    std::size_t registered = 3;
    // Written out instead of calling StartSwitch, which steps frames on its own: a runner
    // despawned in those frames would not get its own time recorded.
    _finishedBefore = _services->finished;
    Core::SceneLoadingHandler::LoadScene("Lobby",
                                         std::make_shared<LobbyScene>("LobbyScene", SceneHandlerContents{}));
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      // Stores the current time once for each agent gone since the last check. If
                      // the count fell from 3 to 1 in one step, two equal times would be stored
                      // and their gap of 0 would fail the lower bound below.
                      for (; registered > AgentManager::AllAgents().size(); --registered)
                      {
                          despawnTimes.push_back(Platform::Time::GetTime());
                      }
                      return SwitchEnded();
                  }),
              0);

    ASSERT_EQ(despawnTimes.size(), 3u);
    for (std::size_t i = 1; i < despawnTimes.size(); ++i)
    {
        const float gap = despawnTimes[i] - despawnTimes[i - 1];
        // The lower bound forgives float rounding in the subtraction; the upper one leaves two
        // frames, because a despawn is only noticed when a frame is stepped.
        EXPECT_GE(gap, LobbyScene::kDespawnIntervalSeconds - 1e-4f);
        EXPECT_LT(gap, LobbyScene::kDespawnIntervalSeconds + 2.0f * kFrame);
    }
    EXPECT_EQ(CountLogged("De-spawning player "), 3u);
    // The requests were awaited after the despawns, and answered: the screens refresh.
    EXPECT_EQ(Count("TopFrameUI.Refresh"), 1u);
}

TEST_F(LobbyEntry, AFailedScreenLoadRunsTheLoadAgainAtMostTwiceThenShowsTheLobbyError)
{
    // ui/MissingUI is absent from this catalog, so its load fails in every run while ui/TopFrameUI
    // can load.
    StartContent({"ui/TopFrameUI"});
    _frontend.answerSync = true;
    _frontend.catalog->TrySetResult({});
    _frontend.layout->TrySetResult(nullptr);
    auto lobby = std::make_shared<LobbyScene>("LobbyScene", Screens({"ui/TopFrameUI", "ui/MissingUI"}));
    _finishedBefore = _services->finished;
    Core::SceneLoadingHandler::LoadScene("Lobby", lobby);
    ASSERT_GE(StepUntil([&] { return SwitchEnded(); }), 0);

    EXPECT_EQ(lobby->LoadRepeats(), LobbyScene::kMaxLoadRepeats);
    // One first run plus two repeats gives three failures, and likewise three Sync calls.
    EXPECT_EQ(CountLogged("ui/MissingUI AsyncOperationStatus.Failed"), 3u);
    // Every run of the load asks the backend again.
    EXPECT_EQ(Count("Sync"), 3u);
    ASSERT_EQ(_popups->size(), 1u);
    EXPECT_EQ(_popups->front().second, LobbyErrorText());
    // The lobby opens with what loaded.
    EXPECT_FALSE(lobby->UIObjectInstances().empty());
    EXPECT_EQ(Count("TopFrameUI.Refresh"), 1u);
}

TEST_F(LobbyEntry, AScreenLoadThatSucceedsOnARepeatShowsNoError)
{
    // Must come before the Register call below: StartContent registers a builder for the same
    // address that does not fail, and the test needs the later one in force.
    StartContent({"ui/FlakyUI"});
    // The screen's template fails to build the first time only.
    auto attempts = std::make_shared<int>(0);
    Platform::PrefabRegistry::Register("ui/FlakyUI",
                                       [attempts]() -> Platform::GameObject&
                                       {
                                           // The post-increment lets the first call see 0 and
                                           // throw, while the second sees 1 and builds. The shared
                                           // counter keeps copies of the lambda counting together.
                                           if ((*attempts)++ == 0)
                                           {
                                               throw std::runtime_error("template not ready");
                                           }
                                           return Platform::GameObject::Create("ui/FlakyUI");
                                       });
    _frontend.answerSync = true;
    _frontend.catalog->TrySetResult({});
    _frontend.layout->TrySetResult(nullptr);
    auto lobby = std::make_shared<LobbyScene>("LobbyScene", Screens({"ui/FlakyUI"}));
    ASSERT_GE(Switch("Lobby", lobby), 0);

    EXPECT_EQ(lobby->LoadRepeats(), 1);
    EXPECT_EQ(CountLogged("ui/FlakyUI AsyncOperationStatus.Failed"), 1u);
    EXPECT_EQ(lobby->UIObjectInstances().size(), 1u);
    EXPECT_TRUE(_popups->empty());
}

// A networked effect with nothing of its own.
class Spark final : public Platform::Cloneable<Spark, Platform::Net::NetworkBehaviour>
{
};

TEST_F(LobbyEntry, TheSparePooledObjectsOfASessionStillRunningAreDespawnedWhenTheLobbyIsEntered)
{
    for (const bool shutDown : {false, true})
    {
        SCOPED_TRACE(shutDown ? "session shut down" : "session running");
        Platform::GameObject& launcher = Platform::GameObject::Create("SessionLauncher");
        Platform::Object::DontDestroyOnLoad(launcher);
        auto& pool = launcher.AddComponent<NetworkObjectPool>();
        pool.SetTemplates(&_templates);
        auto& runner = launcher.AddComponent<NetworkRunner>();
        UseNetwork({});
        Platform::Net::StartGameArgs args;
        args.Mode = GameMode::Host;
        args.SessionName = shutDown ? "ended" : "pool";
        args.Templates = &_templates;
        args.ObjectProvider = &pool;
        args.Transport = _network->CreateTransport();
        _starts.push_back(runner.StartGame(std::move(args)));
        ASSERT_GE(StepUntil([&] { return runner.IsRunning(); }), 0);
        NetworkObject& spark = MakeTemplate<Spark>(shutDown ? "EndedSpark" : "Spark");
        Platform::Object::DontDestroyOnLoad(spark.gameObject());
        pool.MakePool(shutDown ? "Effect/EndedSpark" : "Effect/Spark", spark, 2);
        std::vector<Platform::GameObject*> spares;
        ASSERT_TRUE(pool.TryGetPool(shutDown ? "Effect/EndedSpark" : "Effect/Spark", spares));
        ASSERT_EQ(spares.size(), 3u);
        for (Platform::GameObject* spare : spares)
        {
            // Active before the switch, so that a spare found inactive afterwards was put away
            // while the lobby was entered.
            spare->SetActive(true);
        }
        if (shutDown)
        {
            runner.Shutdown(false).Forget();
            ASSERT_GE(StepUntil([&] { return runner.IsShutdown(); }), 0);
        }
        _frontend.answerSync = true;
        _frontend.catalog->TrySetResult({});
        _frontend.layout->TrySetResult(nullptr);

        ASSERT_GE(Switch("Lobby", std::make_shared<LobbyScene>("LobbyScene", SceneHandlerContents{})), 0);
        for (std::size_t i = 1; i < spares.size(); ++i)
        {
            // With the session running the spares must have gone inactive, which is false; after a
            // shutdown they must still be active, which is true. Both expectations equal shutDown.
            EXPECT_EQ(spares[i]->ActiveSelf(), shutDown) << i;
        }
        // The persistent launcher survives the switch, so it is removed by hand, with a step for
        // the removal before the next pass starts.
        Platform::Object::Destroy(&launcher);
        Step();
    }
}

// The lobby hub screen as a component of its screen object.
class LobbyScreen final : public Platform::Behaviour, public UI::ILobbyUI
{
public:
    void Open() override { ++opened; }
    void Refresh() override {}
    void SetOnGameModeUpdated(GameModeCallback callback) override { onGameMode = std::move(callback); }
    int opened = 0;
    GameModeCallback onGameMode;
};

TEST_F(LobbyEntry, TheLobbyScreenIsBoundToTheLauncherAndOpened)
{
    StartContent({"ui/LobbyUI"});
    Platform::PrefabRegistry::Register("ui/LobbyUI",
                                       []() -> Platform::GameObject&
                                       {
                                           Platform::GameObject& screen =
                                               Platform::GameObject::Create("LobbyUI");
                                           screen.AddComponent<LobbyScreen>();
                                           return screen;
                                       });
    Platform::GameObject& persistent = Platform::GameObject::Create("GameLauncher");
    Platform::Object::DontDestroyOnLoad(persistent);
    GameLauncher& launcher = persistent.AddComponent<GameLauncher>();
    Step();
    _frontend.answerSync = true;
    _frontend.catalog->TrySetResult({});
    _frontend.layout->TrySetResult(nullptr);
    auto lobby = std::make_shared<LobbyScene>("LobbyScene", Screens({"ui/LobbyUI"}));
    // Set before the switch, because the binding checked below is made while the lobby is entered.
    lobby->SetGameLauncher(&launcher);

    ASSERT_GE(Switch("Lobby", lobby), 0);
    ASSERT_EQ(lobby->UIObjectInstances().size(), 1u);
    auto* screen = lobby->UIObjectInstances().front()->GetComponent<LobbyScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->opened, 1);
    ASSERT_TRUE(screen->onGameMode);
    screen->onGameMode(GameMode::Single);
    EXPECT_EQ(launcher.NetworkGameMode(), GameMode::Single);
}

struct NicknameCase
{
    const char* name;
    const char* nickname;
    bool asked;
};

class LobbyNickname : public LobbyEntry, public ::testing::WithParamInterface<NicknameCase>
{
};

TEST_P(LobbyNickname, IsAskedForWhenTheAccountHasNone)
{
    _account.account.SetNickname(GetParam().nickname);
    _frontend.answerSync = true;
    _frontend.catalog->TrySetResult({});
    _frontend.layout->TrySetResult(nullptr);
    ASSERT_GE(Switch("Lobby", std::make_shared<LobbyScene>("LobbyScene", SceneHandlerContents{})), 0);
    // FakeNickname writes a different line when a close callback is passed, so the two counts
    // together say that the screen is opened without one, or not at all.
    EXPECT_EQ(Count("EnterNickNameUI.Open"), GetParam().asked ? 1u : 0u);
    EXPECT_EQ(Count("EnterNickNameUI.Open(action)"), 0u);
}

// Three blanks count as no nickname, the same as an empty string.
INSTANTIATE_TEST_SUITE_P(Accounts, LobbyNickname,
                         ::testing::Values(NicknameCase{"Empty", "", true},
                                           NicknameCase{"Spaces", "   ", true},
                                           NicknameCase{"Named", "Runner", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyEntry, TheCountIsTheMusicAndUISoundsStillToLoadTheAtlasesAndTheScreens)
{
    SceneHandlerContents contents = Screens({"ui/A", "ui/B", "ui/C"});
    contents.SceneSpriteAtlases.emplace_back("atlas/Lobby");
    contents.CommonSpriteAtlases.emplace_back("atlas/Common");
    // Built directly and not entered, since the count is available without a switch: 1 scene atlas
    // + 1 common atlas + 3 screens = 5, with 0 sounds.
    LobbyScene lobby("LobbyScene", contents);
    // No sound table: nothing is left to load.
    EXPECT_EQ(lobby.TotalLoadCount(), 2 + 3);
}

} // namespace
} // namespace Vantrel::Engine::Testing
