/*
 * Checks phase changes, delays, rounds and the last-round rule of the phase manager on a host and
 * its clients, which all run in this one process. Requests are made on a peer's own manager, the
 * session is stepped, and the outcome is read from each peer's manager. The fixture's entered map
 * counts phase entries over all peers together, so one change in a match with two clients counts
 * three. PhaseRequests records the requests announced on the event bus, which happens before any
 * peer enters the phase.
 */
#include "modes/GamePhaseEvent.h"
#include "tests/support/match/MatchFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// Phase requests as the state authority's bus sees them.
class PhaseRequests final : public Platform::EventListener<GamePhaseEvent>
{
public:
    PhaseRequests() { Platform::EventBus::Register<GamePhaseEvent>(*this); }
    ~PhaseRequests() override { Platform::EventBus::Unregister<GamePhaseEvent>(*this); }
    PhaseRequests(const PhaseRequests&) = delete;
    PhaseRequests& operator=(const PhaseRequests&) = delete;
    void OnEvent(const GamePhaseEvent& event) override { seen.push_back(event); }
    std::vector<GamePhaseEvent> seen;
};

class GamePhaseManagerTest : public MatchFixture
{
protected:
    // The host and two clients make three peers, the number the entry counts below rely on.
    void StartHostMatch() { StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main); }
    int Executed(NetworkRunner& runner) { return Phases(runner).ExecutedChanges(); }
};

TEST_F(GamePhaseManagerTest, ASpawnedManagerReportsTheIntroductionAndTheFirstRoundWithoutEnteringIt)
{
    StartHostMatch();
    Step(30);
    for (NetworkRunner* runner : Peers())
    {
        GamePhaseManager& phases = Phases(*runner);
        EXPECT_EQ(phases.CurrentPhase(), GamePhase::Introduction);
        EXPECT_EQ(phases.CurrentRound(), 1);
        EXPECT_TRUE(phases.IsFirstRound());
        EXPECT_EQ(phases.CurrentPhaseState()->GamePhase(), GamePhase::Introduction);
        EXPECT_EQ(phases.ExecutedChanges(), 0);
    }
    EXPECT_TRUE(entered.empty()) << "no phase entry before a change";
    // Outside any peer's scope the locator answers with the host's manager, though the clients'
    // managers live in the same process.
    EXPECT_EQ(Core::VT::GamePhaseManager(), static_cast<Core::IGamePhaseManager*>(&Phases(*_server)));
}

TEST_F(GamePhaseManagerTest, AClientsRequestChangesNothingAndRaisesNoRequestEvent)
{
    StartHostMatch();
    // Registered after the match has started, so requests made during the start are not recorded.
    PhaseRequests requests;
    const PhaseChangeStruct before = Phases(*_server).PhaseChangeData.Get();
    Phases(*_clients[0]).ChangeState(GamePhase::RoundResult);
    // The second request carries a delay, so both the immediate and the timed path are tried from
    // a client. A delay of 1 s is 60 ticks, and the 120 steps below leave room for it to run out.
    Phases(*_clients[1]).ChangeState(GamePhase::Loading, 1.0f);
    Step(120);
    EXPECT_EQ(Phases(*_server).PhaseChangeData.Get(), before);
    EXPECT_TRUE(requests.seen.empty());
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(PhaseEverywhere(GamePhase::Introduction));
}

TEST_F(GamePhaseManagerTest, ARequestIsAnnouncedOnTheAuthorityWithTheRoundAndEnteredOnEveryPeerOnce)
{
    StartHostMatch();
    PhaseRequests requests;
    Phases(*_server).ChangeState(GamePhase::Loading);
    // Checked before any step: the event is raised inside ChangeState itself.
    ASSERT_EQ(requests.seen.size(), 1u);
    EXPECT_EQ(requests.seen[0].PrevPhase, GamePhase::Introduction);
    EXPECT_EQ(requests.seen[0].NextPhase, GamePhase::Loading);
    EXPECT_EQ(requests.seen[0].Round, 1);
    ASSERT_GE(StepUntilEntered(GamePhase::Loading), 0);
    // Steps on after the entry so that a repeated entry on any peer would show in the count.
    Step(60);
    EXPECT_EQ(entered[GamePhase::Loading], 3) << "one entry per peer";
    for (NetworkRunner* runner : Peers())
    {
        EXPECT_EQ(Executed(*runner), 1);
    }
}

TEST_F(GamePhaseManagerTest, ADelayedChangeReportsTheOldPhaseUntilItsTimerWhileTheNewPhaseIsAlreadyCurrent)
{
    StartHostMatch();
    Phases(*_server).ChangeState(GamePhase::Loading);
    ASSERT_GE(StepUntilEntered(GamePhase::Loading), 0);
    GamePhaseManager& host = Phases(*_server);
    const int entriesBefore = entered[GamePhase::None];
    host.ChangeState(GamePhase::None, 2.0f);
    const Platform::Net::Tick target = host.PhaseChangeData.Get().Timer.TargetTick();
    // The timer stores an absolute tick, not a remaining time: 2 s at 60 ticks a second is the
    // current tick plus 120.
    EXPECT_EQ(target.Raw - _server->Tick().Raw, 120) << "2 s at the session's tick rate";
    Step(5);
    EXPECT_EQ(host.CurrentPhase(), GamePhase::Loading) << "still reported while the timer runs";
    EXPECT_EQ(host.CurrentPhaseState()->GamePhase(), GamePhase::None) << "its Process already runs";
    EXPECT_EQ(entered[GamePhase::None], entriesBefore);
    // The reported phase changes once the target tick is reached; the entries on the peers are
    // waited for separately.
    ASSERT_GE(StepUntil([&] { return host.CurrentPhase() == GamePhase::None; }), 0);
    EXPECT_GE(_server->Tick().Raw, target.Raw);
    ASSERT_GE(StepUntilEntered(GamePhase::None), 0);
    EXPECT_EQ(entered[GamePhase::None], entriesBefore + 3);
}

TEST_F(GamePhaseManagerTest, ASecondRequestWhileOneWaitsIsTheOnlyOneRunOnEveryPeer)
{
    StartHostMatch();
    Phases(*_server).ChangeState(GamePhase::Loading);
    ASSERT_GE(StepUntilEntered(GamePhase::Loading), 0);
    GamePhaseManager& host = Phases(*_server);
    const int executedBefore = Executed(*_server);
    host.ChangeState(GamePhase::None, 2.0f);
    Step(30);
    // Replaces the waiting request, which had used about 30 of its 120 ticks, with one due in 60.
    host.ChangeState(GamePhase::Introduction, 1.0f);
    EXPECT_EQ(host.PhaseChangeData.Get().PrevPhase, GamePhase::Loading)
        << "the phase still reported as current";
    ASSERT_GE(StepUntilEntered(GamePhase::Introduction), 0);
    // Runs well past the tick at which the first request was due, so a leftover timer would be
    // noticed.
    Step(240);
    EXPECT_EQ(entered[GamePhase::None], 0) << "the replaced request never runs";
    EXPECT_EQ(entered[GamePhase::Introduction], 3);
    for (NetworkRunner* runner : Peers())
    {
        EXPECT_EQ(Executed(*runner), executedBefore + 1) << "one Exit and Enter for both requests";
    }
}

TEST_F(GamePhaseManagerTest, TheRoundIsAPropertyOfItsOwnAndChangesNoPhase)
{
    StartHostMatch();
    GamePhaseManager& host = Phases(*_server);
    // Two calls take the round from 1 to 3, and the client learns of it with no phase change.
    host.NextRound();
    host.NextRound();
    ASSERT_GE(StepUntil([&] { return Phases(*_clients[1]).CurrentRound() == 3; }), 0);
    EXPECT_FALSE(Phases(*_clients[1]).IsFirstRound());
    Phases(*_clients[0]).SetCurrentRound(9);
    Step(60);
    EXPECT_EQ(host.CurrentRound(), 3) << "a client writes no round";
    host.ResetRounds();
    ASSERT_GE(StepUntil([&] { return Phases(*_clients[0]).IsFirstRound(); }), 0);
    EXPECT_TRUE(entered.empty());
}

// One row of the last-round table. The lives are in the order of the active players, and agents
// says whether a runner is spawned.
struct LastRoundCase
{
    Data::ModeType mode;
    bool agents;
    std::vector<int> lives; // per active player
    bool expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a readable row when a case fails.
void PrintTo(const LastRoundCase& c, std::ostream* out)
{
    *out << "mode " << static_cast<int>(c.mode) << (c.agents ? " with agents" : " without agents")
         << ", lives";
    for (int life : c.lives)
    {
        *out << ' ' << life;
    }
}

class IsLastRoundTest : public GamePhaseManagerTest, public ::testing::WithParamInterface<LastRoundCase>
{
};

TEST_P(IsLastRoundTest, FollowsTheModeAndTheLivesLeft)
{
    const LastRoundCase c = GetParam();
    StartMatch(GameMode::Host, 1, 1, c.mode);
    const std::vector<IPlayer*> players = PlayerManager::ActivePlayers();
    // Stops the test before the loop could index past the end of the row's lives.
    ASSERT_EQ(players.size(), c.lives.size());
    for (std::size_t i = 0; i < players.size(); ++i)
    {
        players[i]->SetLife(static_cast<std::uint8_t>(c.lives[i]));
    }
    if (c.agents)
    {
        // A single runner is enough for the cases with agents, however many players have lives.
        SpawnRunner(players.front()->PlayerRef());
    }
    Step(2);
    for (NetworkRunner* runner : Peers())
    {
        EXPECT_EQ(Phases(*runner).IsLastRound(), c.expected);
    }
}

// Without a runner the answer is false. With one, Main and FallingSky need exactly one player with
// a life left, counted by player and not by life: {0, 2, 0} is true, {1, 1, 0} and {0, 0, 0} are
// false. TimeAttack is the reverse at the end, true when no lives remain, and CrownChaser is false
// in both of its rows.
INSTANTIATE_TEST_SUITE_P(Modes, IsLastRoundTest,
                         ::testing::Values(LastRoundCase{Data::ModeType::Main, false, {1, 0, 0}, false},
                                           LastRoundCase{Data::ModeType::TimeAttack, false, {0, 0, 0}, false},
                                           LastRoundCase{Data::ModeType::Main, true, {1, 0, 0}, true},
                                           LastRoundCase{Data::ModeType::Main, true, {1, 1, 0}, false},
                                           LastRoundCase{Data::ModeType::Main, true, {0, 0, 0}, false},
                                           LastRoundCase{Data::ModeType::FallingSky, true, {0, 2, 0}, true},
                                           LastRoundCase{Data::ModeType::TimeAttack, true, {0, 0, 0}, true},
                                           LastRoundCase{Data::ModeType::TimeAttack, true, {1, 0, 0}, false},
                                           LastRoundCase{Data::ModeType::CrownChaser, true, {1, 0, 0}, false},
                                           LastRoundCase{
                                               Data::ModeType::CrownChaser, true, {0, 0, 0}, false}));

} // namespace
} // namespace Vantrel::Engine::Testing
