#include "tests/support/match/MatchFixture.h"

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
    void LoadAndStart()
    {
        Phases(*_server).ChangeState(GamePhase::Loading);
        ASSERT_GE(StepUntilEntered(GamePhase::Loading), 0);
        SpawnAllRunners();
        ASSERT_GE(StepUntil([&] { return static_cast<int>(AgentManager::AllAgents().size()) == Living(); }),
                  0);
        _modes->InGameSceneReady();
    }

    int Living() const
    {
        int n = 0;
        for (const IPlayer* player : PlayerManager::ActivePlayers())
        {
            n += player->Life() > 0 ? 1 : 0;
        }
        return n;
    }

    // One round: waits for the race, then every runner but the survivor's dies.
    void PlayRound(PlayerRef survivor)
    {
        ASSERT_GE(StepUntilEntered(GamePhase::Running), 0) << "round " << Phases(*_server).CurrentRound();
        EXPECT_TRUE(std::all_of(AgentManager::AllAgents().begin(), AgentManager::AllAgents().end(),
                                [](IAgent* a) { return a->Controllable(); }));
        KillAllBut({survivor});
    }

    void ResetCounts() { entered.clear(); }

    RecordingResultScreens _screens;
    RecordingRoundResultUI _roundView;
};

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
    ASSERT_GE(StepUntil([&] { return Phases(*_clients[1]).CurrentRound() == 2; }), 0);

    ResetCounts();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    EXPECT_EQ(AgentManager::AllAgents().size(), 4u) << "a runner for every player with lives";
    ASSERT_GE(StepUntil([&] { return _roundView.shown.size() == Peers().size(); }), 0)
        << "the winner's banner";
    for (PlayerRef shown : _roundView.shown)
    {
        EXPECT_EQ(shown, winner);
    }

    PlayRound(winner);
    ASSERT_GE(StepUntilEntered(GamePhase::POTG), 0) << "one player with lives left";
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), GameModeManager::HighlightTimeScale);
    ASSERT_GE(StepUntilEntered(GamePhase::GameResult, 60 * 20), 0);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 1.0f);
    ASSERT_GE(StepUntil([&] { return _screens.Count("open") == static_cast<int>(Peers().size()); }), 0);
    for (NetworkRunner* runner : Peers())
    {
        const GameResultResponse& mine = RaceResults(*runner).LastOwnResult();
        EXPECT_EQ(mine.PlayerRef, runner->LocalPlayer());
        EXPECT_EQ(mine.Gold, 0) << "a host computes no rewards";
        EXPECT_EQ(mine.Mmr, 0.0f);
    }
    EXPECT_EQ(_modes->GetGameWinner()->PlayerRef(), winner);
    EXPECT_TRUE(AgentManager::AllAgents().empty());
    EXPECT_TRUE(_errors->empty()) << _errors->front();
}

} // namespace
} // namespace Vantrel::Engine::Testing
