#include "tests/support/match/MatchFixture.h"

#include "hero/world/CheckPoint.h"
#include "level/ChunkSave.h"
#include "level/TileSave.h"
#include "level/UserBotTriggerSave.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// A whole match raced on the official first level as the level builder builds it: the bot's runner, driven
// by its bot controller, runs the level past both checkpoints while the checkpoint ranking follows it; the
// players' runners stay at the start and the test takes their lives.
class RacingMatchTest : public MatchFixture
{
protected:
    PlayerRef BotRef() const
    {
        for (IPlayer* player : PlayerManager::ActivePlayers())
        {
            if (player->IsBot())
            {
                return player->PlayerRef();
            }
        }
        return PlayerRef::None();
    }

    // The bot races its round: it passes both checkpoints, ranked first, while the players' runners wait at
    // the start; then the players' runners die.
    void RaceRound(PlayerRef bot)
    {
        ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
        IAgent* runner = PhaseAgents::Find(bot);
        ASSERT_NE(runner, nullptr);
        const float start = runner->AgentTransform().Position().x;
        const std::vector<CheckPoint*> chain = World<CheckPointManager>(*_server).CheckPoints();
        ASSERT_EQ(chain.size(), 2u) << "the level's two checkpoints";
        for (const CheckPoint* point : chain)
        {
            EXPECT_FLOAT_EQ(point->ReachRadius(), 0.75f * 15.0f) << "the level file's checkpoint size";
        }
        // Each checkpoint reached adds the chain index that follows it, plus one: 2, then 3 for both.
        ASSERT_GE(StepUntil([&] { return runner->TotalCheckPointIndex() >= 3; }, 60 * 40), 0)
            << "the bot reaches both checkpoints; it stands at x " << runner->AgentTransform().Position().x;
        EXPECT_GT(runner->AgentTransform().Position().x,
                  chain.back()->Center().x - chain.back()->ReachRadius());
        EXPECT_GT(runner->AgentTransform().Position().x, start + 30.0f);
        EXPECT_EQ(runner->Rank(), 1) << "ahead of every runner that waited";
        for (PlayerRef human : HumanRefs())
        {
            IAgent* waiting = PhaseAgents::Find(human);
            ASSERT_NE(waiting, nullptr);
            EXPECT_LT(waiting->AgentTransform().Position().x, start + 5.0f);
            EXPECT_GT(waiting->AgentTransform().Position().y, 0.5f) << "on the level's tiles";
            Kill(human);
        }
    }

    RecordingResultScreens _screens;
    RecordingRoundResultUI _roundView;
};

TEST_F(RacingMatchTest, AHostMatchWithTwoClientsAndABotIsRacedOnTheBuiltLevelToItsGameResult)
{
    racingBots = true;
    // The first level without its bump before the second checkpoint (nor the jump trigger before it): a bot
    // runs it without jumping, as the content set's jump under the bot controller rises for its whole second.
    levelData = MatchLevelFile::FirstSteps();
    levelData->GoalAreaSaves = std::nullopt;
    for (UserLevelEditor::ChunkSave& chunk : *levelData->ChunkSaves)
    {
        auto& tiles = *chunk.TileSaves;
        std::erase_if(tiles, [](const UserLevelEditor::TileSave& tile) { return tile.Grid->Y > 0; });
    }
    levelData->BotTriggerSaves = std::vector<UserLevelEditor::UserBotTriggerSave>{};
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    SpawnRaceWorld();
    ASSERT_NE(_level.StartingPoint, nullptr);
    const PlayerRef bot = BotRef();
    ASSERT_FALSE(bot.IsNone());
    LoadAndStart();
    for (IAgent* agent : AgentManager::AllAgents())
    {
        EXPECT_NE(dynamic_cast<VTHeroController*>(agent), nullptr) << "the shipped runner";
        EXPECT_LT(Platform::Vector3::Distance(agent->AgentTransform().Position(),
                                              spawnPlaces.at(agent->PlayerRef())->Position()),
                  0.5f)
            << "at its place of the built starting point";
    }

    RaceRound(bot);
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    EXPECT_EQ(PlayerManager::Get(bot)->WinCount(), 1);
    for (PlayerRef human : HumanRefs())
    {
        EXPECT_EQ(PlayerManager::Get(human)->Life(), 1);
    }

    RaceRound(bot);
    ASSERT_GE(StepUntilEntered(GamePhase::POTG), 0) << "only the bot has lives left";
    ASSERT_GE(StepUntilEntered(GamePhase::GameResult, 60 * 20), 0);
    ASSERT_NE(_modes->GetGameWinner(), nullptr);
    EXPECT_EQ(_modes->GetGameWinner()->PlayerRef(), bot);
    ASSERT_GE(StepUntil([&] { return _screens.Count("open") == static_cast<int>(Peers().size()); }), 0);
    EXPECT_TRUE(Problems().empty()) << First(Problems());
}

// The shipped first level as it is: the bot's runner jumps at the level's jump trigger before the bump, and
// the content set's jump, a few units high, keeps it within the reach of the second checkpoint, which it
// passes within that reach.
TEST_F(RacingMatchTest, ARunnerThatJumpsOnTheWayReachesTheCheckpointsWithinTheirReach)
{
    racingBots = true;
    levelData = MatchLevelFile::FirstSteps();
    levelData->GoalAreaSaves = std::nullopt;
    ASSERT_FALSE(
        levelData->BotTriggerSaves.value_or(std::vector<UserLevelEditor::UserBotTriggerSave>{}).empty());
    StartMatch(GameMode::Host, 1, 1, Data::ModeType::Main);
    SpawnRaceWorld();
    const PlayerRef bot = BotRef();
    ASSERT_FALSE(bot.IsNone());
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    IAgent* runner = PhaseAgents::Find(bot);
    ASSERT_NE(runner, nullptr);
    const std::vector<CheckPoint*> chain = World<CheckPointManager>(*_server).CheckPoints();
    ASSERT_EQ(chain.size(), 2u);
    const CheckPoint& second = *chain.back();

    ASSERT_GE(StepUntil([&] { return runner->TotalCheckPointIndex() >= 2; }, 60 * 20), 0)
        << "the first checkpoint, on the ground; the runner stands at "
        << runner->AgentTransform().Position().x;
    ASSERT_GE(StepUntil([&] { return runner->TotalCheckPointIndex() >= 3; }, 60 * 20), 0)
        << "the second checkpoint; the runner is at x " << runner->AgentTransform().Position().x << ", y "
        << runner->AgentTransform().Position().y;
    const Platform::Vector3 at = runner->AgentTransform().Position();
    EXPECT_LT(second.GetDistance(at), second.ReachRadius()) << "it passed through the reach circle";
    EXPECT_EQ(runner->CheckPointIndex(), 2) << "past the last checkpoint, heading for none";
    EXPECT_EQ(runner->Rank(), 1) << "ahead of the runner that waited";
    EXPECT_TRUE(Problems().empty()) << First(Problems());
}

} // namespace
} // namespace Vantrel::Engine::Testing
