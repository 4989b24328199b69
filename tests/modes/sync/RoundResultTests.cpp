/*
 * Drives a host match through the pause between two rounds and checks the phase changes on the
 * server and what the peers see. The phase tests bring the match to Running with spawned runners,
 * enter RoundResult and wait for Countdown, which must follow even when spawning hangs or fails.
 * The banner test needs no phases and raises the winner event directly.
 */
#include "tests/support/match/MatchFixture.h"

#include <stdexcept>

namespace Vantrel::Engine::Testing
{
namespace
{

// Between two rounds: the round count, the respawn of every player with lives, the real-time bound of the
// wait, a failing step, and the winner's banner on every peer.
class RoundResultTest : public MatchFixture
{
protected:
    void StartRound(int clients, int bots)
    {
        // Runners are spawned before the phase changes, so the round starts with everyone on the
        // field.
        StartMatch(GameMode::Host, clients, bots, Data::ModeType::Main);
        SpawnAllRunners();
        Phases(*_server).ChangeState(GamePhase::Running);
        ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    }
    void EndRound()
    {
        Phases(*_server).ChangeState(GamePhase::RoundResult);
        ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    }
    RecordingRoundResultUI _view;
};

TEST_F(RoundResultTest, EveryPlayerWithLivesGetsARunnerAgainAndTheCountdownFollowsTwoSecondsLater)
{
    // The host, two clients and a bot make four players. One loses its lives below, which leaves
    // three to respawn.
    StartRound(2, 1);
    PlayerManager::ActivePlayers()[1]->SetLife(0);
    // StartRound has already spawned runners, so only the requests after this point count.
    const int spawnsBefore = spawnRequests;
    EndRound();
    ASSERT_GE(StepUntil([&] { return Phases(*_clients[0]).CurrentRound() == 2; }), 0);
    ASSERT_GE(
        StepUntil([&] { return Phases(*_server).PhaseChangeData.Get().NextPhase == GamePhase::Countdown; }),
        0);
    const PhaseChangeStruct change = Phases(*_server).PhaseChangeData.Get();
    EXPECT_EQ(change.PrevPhase, GamePhase::RoundResult);
    // Two seconds are 120 ticks. The change is seen after the step that requested it, so 119 may
    // remain.
    EXPECT_LE(change.Timer.TargetTick().Raw - _server->Tick().Raw, 120) << "2 s later";
    EXPECT_GE(change.Timer.TargetTick().Raw - _server->Tick().Raw, 119) << "requested a step ago";
    EXPECT_EQ(spawnRequests - spawnsBefore, 3) << "one runner per living player, once";
    EXPECT_EQ(AgentManager::AllAgents().size(), 3u);
    EXPECT_EQ(PhaseAgents::Find(PlayerManager::ActivePlayers()[1]->PlayerRef()), nullptr);
    EXPECT_EQ(Phases(*_server).CurrentRound(), 2) << "counted once although every peer entered";
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
}

TEST_F(RoundResultTest, ARespawnThatNeverCompletesIsLoggedAfterTwentySecondsOfRealTimeAndTheCountdownFollows)
{
    StartRound(1, 1);
    // Spawn requests now go unanswered, and only the time limit can end the wait.
    spawnerEnabled = false;
    EndRound();
    const int frames = StepUntil([&] { return Logged("RoundResultPhase: Spawn timeout"); }, 60 * 30);
    // At 60 frames a second this is at least 20 seconds, so the wait wasn't cut short.
    ASSERT_GE(frames, 60 * 20);
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown, 60 * 5), 0);
}

TEST_F(RoundResultTest, AFailingStepIsLoggedAndTheCountdownStillFollows)
{
    StartRound(1, 1);
    // Here the spawn itself fails. The error must show up within 10 seconds, well before the 20
    // second limit could end the phase.
    failSpawns = true;
    EndRound();
    ASSERT_GE(
        StepUntil([&] { return Logged("RoundResultPhase: ShowResult error: the level has no spawn point"); },
                  60 * 10),
        0);
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown, 60 * 5), 0);
}

TEST_F(RoundResultTest, TheBannerShowsTheWinnerOnEveryPeerAlsoWhenTheSameWinnerRepeats)
{
    StartMatch(GameMode::Host, 2, 0, Data::ModeType::Main);
    const PlayerRef winner = _clients[1]->LocalPlayer();
    InGameRoundResultSyncEvent::Trigger(winner, 0.0f, _server);
    Step(60);
    EXPECT_TRUE(_view.shown.empty()) << "a display time of 0 opens nothing";
    // The second round sends the same winner and time again, and the banner must still open on
    // every peer. The view is shared, so its list grows by the number of peers each round.
    for (int round = 1; round <= 2; ++round)
    {
        InGameRoundResultSyncEvent::Trigger(winner, 2.0f, _server);
        ASSERT_GE(
            StepUntil([&] { return _view.shown.size() == Peers().size() * static_cast<std::size_t>(round); }),
            0)
            << "round " << round;
        // Three seconds outlast the display time of two, so the banner is gone before the next
        // one.
        Step(60 * 3);
    }
    for (PlayerRef shown : _view.shown)
    {
        EXPECT_EQ(shown, winner);
    }
    EXPECT_EQ(RoundResults(*_clients[0]).Data.Get().ExitTime, 0.0f) << "hidden again after its time";
}

} // namespace
} // namespace Vantrel::Engine::Testing
