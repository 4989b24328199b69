/*
 * Plays matches from the loading phase to the game result in three modes and checks rounds, lives,
 * wins, scores and the winner on the way. Each test picks who survives by killing the other
 * runners, steps until the next phase is entered and then reads the players' state. The order
 * matters, as lives and wins carry over from round to round and decide whether the match goes on
 * to RoundResult or to POTG.
 */
#include "tests/support/match/MatchFixture.h"

#include "match/core/modes/ICrown.h"
#include "modes/phases/RunningPhase.h"
#include "platform/engine/Time.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// Whole matches on the fixture, the frame loop stepped tick by tick: the lobby's request of Loading, the
// level scene's first spawn and its ready call, then the phases and mode rules on their own, with the test
// killing runners on the state authority.
class WholeMatchTest : public MatchFixture
{
protected:
    // Forgets the phases entered so far, so that a later wait or count concerns new entries only.
    void ResetCounts() { entered.clear(); }

    RecordingResultScreens _screens;
    RecordingRoundResultUI _roundView;
};

// Two rounds with the same survivor. The losers go from 2 lives to 1 and then to 0, so the second
// round ends in POTG and not in another RoundResult.
TEST_F(WholeMatchTest, AMainMatchOfAHostAndTwoClientsRunsItsRoundsToTheGameResult)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    const PlayerRef winner = _clients[0]->LocalPlayer();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    EXPECT_EQ(Countdown(*_server).CountdownsStarted(), 0) << "the countdown waits for the reports";

    PlayRound(winner);
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    EXPECT_EQ(PlayerManager::Get(winner)->WinCount(), 1);
    EXPECT_TRUE(PlayerManager::Get(winner)->RoundWin());
    for (IPlayer* player : PlayerManager::ActivePlayers())
    {
        EXPECT_EQ(player->Life(), player->PlayerRef() == winner ? 2 : 1) << player->PlayerRef().ToString();
    }
    // Read on the second client, so the new round number must have reached a peer other than the
    // server.
    ASSERT_GE(StepUntil([&] { return Phases(*_clients[1]).CurrentRound() == 2; }), 0);

    ResetCounts();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    // Host, two clients and one bot make four: the three losers still have a life each and race
    // again.
    EXPECT_EQ(AgentManager::AllAgents().size(), 4u) << "a runner for every player with lives";
    ASSERT_GE(StepUntil([&] { return _roundView.shown.size() == Peers().size(); }), 0)
        << "the winner's banner";
    for (PlayerRef shown : _roundView.shown)
    {
        EXPECT_EQ(shown, winner);
    }

    PlayRound(winner);
    ASSERT_GE(StepUntilEntered(GamePhase::POTG), 0) << "one player with lives left";
    // The highlight changes the global time scale, and the result has to set it back to 1, as
    // checked below.
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), GameModeManager::HighlightTimeScale);
    ASSERT_GE(StepUntilEntered(GamePhase::GameResult, 60 * 20), 0);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 1.0f);
    ASSERT_GE(StepUntil([&] { return _screens.Count("open") == static_cast<int>(Peers().size()); }), 0);
    for (NetworkRunner* runner : Peers())
    {
        // Each peer is asked for its own copy of the result, which must name that peer's own
        // player.
        const GameResultResponse& mine = RaceResults(*runner).LastOwnResult();
        EXPECT_EQ(mine.PlayerRef, runner->LocalPlayer());
        EXPECT_EQ(mine.Gold, 0) << "a host computes no rewards";
        EXPECT_EQ(mine.Mmr, 0.0f);
    }
    EXPECT_EQ(_modes->GetGameWinner()->PlayerRef(), winner);
    EXPECT_TRUE(AgentManager::AllAgents().empty());
    EXPECT_TRUE(Problems().empty()) << First(Problems());
}

// The server runs no player of its own here, so three clients make three runners, and the match is
// reported to the backend.
TEST_F(WholeMatchTest, AFallingSkyMatchOfADedicatedServerAndThreeClientsRunsItsRounds)
{
    ScriptedMatchReporter reporter;
    // The answer is set before the match starts, so it is ready whenever the report is made.
    reporter.Answer({});
    StartMatch(GameMode::Server, 3, 0, Data::ModeType::FallingSky);
    const PlayerRef winner = _clients[2]->LocalPlayer();
    LoadAndStart();
    PlayRound(winner);
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    EXPECT_EQ(PlayerManager::Get(winner)->WinCount(), 1);
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    EXPECT_EQ(Phases(*_server).CurrentRound(), 2);
    EXPECT_EQ(AgentManager::AllAgents().size(), 3u);
    PlayRound(winner);
    ASSERT_GE(StepUntilEntered(GamePhase::POTG), 0);
    ASSERT_GE(StepUntilEntered(GamePhase::GameResult, 60 * 20), 0);
    // One call for the whole match, not one for each round or peer.
    EXPECT_EQ(reporter.calls.size(), 1u) << "a dedicated server reports the match";
    EXPECT_EQ(_modes->GetGameWinner()->PlayerRef(), winner);
}

// Three rounds of known outcomes: each round's survivor wins it, the last round's too (its survivor is left
// alone with lives by the death that ends the match), and the result is in the mode's order: lives kept,
// then the later elimination.
TEST_F(WholeMatchTest, AMainMatchCreditsEveryRoundToItsSurvivorAndRanksTheResultByLivesThenElimination)
{
    // A host and three bots: four players on a single peer.
    StartMatch(GameMode::Host, 0, 3, Data::ModeType::Main);
    std::vector<PlayerRef> p;
    for (IPlayer* player : PlayerManager::ActivePlayers())
    {
        p.push_back(player->PlayerRef());
    }
    // The indexes 0 to 3 below need exactly four players, so a different number stops the test
    // here.
    ASSERT_EQ(p.size(), 4u);
    // Three steps between the deaths put them at different ticks, which gives the ranking a clear
    // order of elimination.
    const auto killInTurn = [&](std::initializer_list<int> order)
    {
        for (int i : order)
        {
            Kill(p[static_cast<std::size_t>(i)]);
            Step(3);
        }
    };
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    // Lives of players 0 to 3 start at 2, 2, 2, 2. This round leaves 2, 1, 1, 1 and player 0 wins
    // it.
    killInTurn({1, 2, 3});
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 20), 0);
    // Player 3 falls first, then 0, then 2, which leaves lives of 1, 1, 0, 0 and a win for player
    // 1. Players 2 and 3 are now out, 3 before 2.
    killInTurn({3, 0, 2});
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 20), 0);
    EXPECT_EQ(AgentManager::AllAgents().size(), 2u) << "the two players with lives";
    // Player 0 loses its last life, 1 to 0, so player 1 has the only life left and its second win.
    killInTurn({0});
    ASSERT_GE(StepUntilEntered(GamePhase::POTG), 0);
    ASSERT_GE(StepUntilEntered(GamePhase::GameResult, 60 * 20), 0);

    struct Row
    {
        PlayerRef player;
        int wins;
        int lives;
    };
    // Player 1 leads with a life left. The rest have none and follow from the latest elimination
    // to the earliest: 0 in the third round, then 2 and 3 from the second.
    const std::vector<Row> expected = {{p[1], 2, 1}, {p[0], 1, 0}, {p[2], 0, 0}, {p[3], 0, 0}};
    const auto ranked = PlayerManager::RankOrderedPlayers(Data::ModeType::Main);
    ASSERT_TRUE(ranked.has_value());
    ASSERT_EQ(ranked->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        // Puts the place, counted from 1, into the message of a failed check.
        SCOPED_TRACE(i + 1);
        EXPECT_EQ((*ranked)[i]->PlayerRef(), expected[i].player);
        EXPECT_EQ((*ranked)[i]->WinCount(), expected[i].wins);
        EXPECT_EQ((*ranked)[i]->Life(), expected[i].lives);
    }
    EXPECT_EQ(_modes->GetGameWinner()->PlayerRef(), p[1]);
}

// A crown that registers with the mode rules, carried by a chosen player.
class TestCrown final : public ICrown
{
public:
    Platform::Vector3 CrownPosition() const override { return Platform::Vector3(10.0f, 0.0f, 0.0f); }
    PlayerRef Carrier() const override { return carrier; }
    // Open to the test, which hands the crown to a player in mid-match; Carrier reads it anew at
    // each call.
    PlayerRef carrier;
};

// Takes one crown chaser round through its waits: for the crown, for the two introduction shots
// and for the round timer, which alone ends the round.
TEST_F(WholeMatchTest, ACrownChaserMatchWaitsForItsCrownRunsItsRoundTimerAndScoresTheBonus)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::CrownChaser);
    Phases(*_server).ChangeState(GamePhase::Loading);
    ASSERT_GE(StepUntilEntered(GamePhase::Loading), 0);
    SpawnAllRunners();
    _modes->InGameSceneReady();
    Step(120);
    EXPECT_EQ(Phases(*_server).CurrentPhase(), GamePhase::Loading) << "the introduction waits for the crown";
    TestCrown crown;
    _modes->RegisterCrown(&crown);
    ASSERT_GE(StepUntilEntered(GamePhase::Introduction), 0);
    const int introFrames = StepUntilEntered(GamePhase::Countdown);
    // Sixty steps a second for two shots, less one second of slack. With shots of 3 seconds, for
    // example, the bound would be 360 - 60 = 300 steps.
    ASSERT_GE(introFrames, static_cast<int>(2 * _modes->IntroCamTime() * 60) - 60) << "two camera shots";
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    // Below two runners the round is over, but the crown chaser goes on until its timer.
    KillAllBut({_clients[0]->LocalPlayer()});
    Step(120);
    EXPECT_EQ(Phases(*_server).CurrentPhase(), GamePhase::Running);
    EXPECT_TRUE(dynamic_cast<RunningPhase*>(Phases(*_server).CurrentPhaseState())->StopProcessing());
    std::vector<IPlayer*> players = PlayerManager::ActivePlayers();
    // Both get the same score, so only the crown's bonus can part them.
    players[1]->SetScore(5.0f);
    players[2]->SetScore(5.0f);
    crown.carrier = players[2]->PlayerRef();
    const float roundTime = Data::DataManager::Instance().GetGamePlayConsts("crownchaser_round_time", 0.0f);
    // A round time of 0 would leave the wait below with nothing but its slack.
    ASSERT_GT(roundTime, 0.0f);
    // The highlight hands over to the result at once in this mode.
    ASSERT_GE(
        StepUntil([&] { return entered[GamePhase::POTG] == 3; }, static_cast<int>(roundTime * 60) + 600), 0);
    ASSERT_GE(StepUntilEntered(GamePhase::GameResult, 600), 0);
    const float bonus =
        Data::DataManager::Instance().GetGamePlayConsts("crownchaser_crown_bonus_score", 0.0f);
    EXPECT_FLOAT_EQ(players[2]->Score(), 5.0f + bonus) << "the later of the best, holding the crown";
    EXPECT_FLOAT_EQ(players[1]->Score(), 5.0f);
    EXPECT_EQ(_modes->GetGameWinner(), players[2]);
    // The crown is a local object, so the mode rules must let go of its address before the test
    // returns.
    _modes->UnregisterCrown(&crown);
}

} // namespace
} // namespace Vantrel::Engine::Testing
