/*
 * Checks the mode rules of a running host match: where a player spawns, what a death costs, when
 * the match ends and who wins it. Each test first calls Start, which shapes the level and starts
 * the match in one mode, then sets player state such as lives, positions or wins and asks the
 * rules through _modes. Expected spawn points are named as children of the level's StartingPoint
 * or SpawnPointPool, so results are compared by identity and not by coordinates. SetMode swaps the
 * rules under a running match, which lets one test compare several modes on the same players.
 */
#include "tests/support/match/MatchFixture.h"

#include "level/UserLevelData.h"
#include "level/UserSpawnPointSave.h"
#include "levelobjects/build/SceneLevelBuildServices.h"
#include "platform/engine/SceneManager.h"

#include <stdexcept>

namespace Vantrel::Engine::Testing
{
namespace
{

// The mode rules on the fixture's host match of four participants (host, two clients, one bot), on the first
// level with a second spawn point of four places further down the run.
class GameModeManagerTest : public MatchFixture
{
protected:
    // levelData has to be complete before StartMatch, because the match builds its level from it.
    // Player, SpawnFor and _modes are used only after this call.
    void Start(Data::ModeType mode)
    {
        levelData = MatchLevelFile::FirstSteps();
        levelData->GoalAreaSaves = std::nullopt;
        UserLevelEditor::UserSpawnPointSave later;
        later.Grid = UserLevelEditor::Grid(40, 1);
        later.SubPoints =
            UserLevelEditor::GridArray{UserLevelEditor::Grid(1, 0), UserLevelEditor::Grid(2, 0),
                                       UserLevelEditor::Grid(3, 0), UserLevelEditor::Grid(4, 0)};
        // Appended behind the level's own spawn point, so it becomes child 1 of SpawnPointPool,
        // with its four places as children 0 to 3.
        levelData->SpawnPointSaves->push_back(later);
        StartMatch(GameMode::Host, 2, 1, mode);
    }
    // The order is an index into the active players, 0 to 3 here; at() throws for any other value
    // instead of reading past the list.
    IPlayer& Player(int order) { return *PlayerManager::ActivePlayers().at(static_cast<std::size_t>(order)); }
    // Hands over all three spawn sources of the level, so the mode alone decides which is used.
    // Tests of a lacking source call GetSpawnPoint directly with a null in its place. In the
    // elimination modes rank 0 selects the first round's rule.
    Platform::Transform* SpawnFor(int order, int rank)
    {
        return _modes->GetSpawnPoint(Player(order).PlayerRef(), rank, _level.SpawnPointPool,
                                     _level.StartingPoint, _level.DefaultSpawnPoint);
    }
    Platform::Transform* Child(Platform::Transform* parent, int index) { return &parent->GetChild(index); }
};

TEST_F(GameModeManagerTest, ALevelOfAModeWithoutRulesIsRefusedByName)
{
    Start(Data::ModeType::Main);
    UserLevelEditor::UserLevelData level;
    for (const auto& [mode, name] :
         {std::pair{Data::ModeType::Goal, "Goal"}, std::pair{Data::ModeType::All, "All"}})
    {
        level.ModeType = mode;
        try
        {
            _modes->SetLevelMode(level);
            // A recorded failure does not leave the loop, so the check of the kept mode below
            // still runs for this entry.
            ADD_FAILURE() << name << " was taken";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos);
        }
        EXPECT_EQ(_modes->Mode(), Data::ModeType::Main) << "the earlier mode stays";
    }
    // A refusal leaves the manager usable: the same level object is accepted once it names a mode
    // with rules.
    level.ModeType = Data::ModeType::FallingSky;
    _modes->SetLevelMode(level);
    EXPECT_EQ(_modes->Mode(), Data::ModeType::FallingSky);
}

TEST_F(GameModeManagerTest, FirstRoundSpawnsFollowThePlayOrderInEliminationModes)
{
    Start(Data::ModeType::Main);
    for (int order = 0; order < 4; ++order)
    {
        EXPECT_EQ(SpawnFor(order, 0), Child(_level.StartingPoint, order));
    }
    // Without a starting point the first round falls back to the default point, even though the
    // pool is at hand.
    EXPECT_EQ(_modes->GetSpawnPoint(Player(1).PlayerRef(), 0, _level.SpawnPointPool, nullptr,
                                    _level.DefaultSpawnPoint),
              _level.DefaultSpawnPoint)
        << "no starting point";
}

// A finishing rank and the index of the child place expected for it.
struct RankCase
{
    int rank;
    int child;
};

void PrintTo(const RankCase& c, std::ostream* out)
{
    *out << "rank " << c.rank << " -> child " << c.child;
}

class LaterRoundSpawnTest : public GameModeManagerTest, public ::testing::WithParamInterface<RankCase>
{
};

TEST_P(LaterRoundSpawnTest, TakeTheChildPointOfTheSpawnPointNearestTheRoundWinnerByRank)
{
    Start(Data::ModeType::Main);
    IPlayer& winner = Player(2);
    // The added spawn point sits at cell 40, about two units from x = 38, while the level's own
    // one is near the start. The nearest to the winner is therefore child 1 of the pool.
    winner.SetLastPosition(Platform::Vector3(38.0f, 0.0f, 0.0f));
    GameManager::SetRoundWinningPlayerIndex(winner.PlayerRef().PlayerId());
    Step(2);
    Platform::Transform* nearest = Child(_level.SpawnPointPool, 1);
    EXPECT_EQ(SpawnFor(0, GetParam().rank), Child(nearest, GetParam().child)) << "rank " << GetParam().rank;
}

// The places are handed out from the last to the first: with four of them the index is 4 - rank,
// so rank 1 gets 3 and rank 2 gets 2. Rank 4 gives 0, and rank 5 would give -1 but is held at 0.
INSTANTIATE_TEST_SUITE_P(Ranks, LaterRoundSpawnTest,
                         ::testing::Values(RankCase{1, 3}, RankCase{2, 2}, RankCase{4, 0}, RankCase{5, 0}));

TEST_F(GameModeManagerTest, WithoutARoundWinnerTheFirstActivePlayerIsTakenAndLogged)
{
    Start(Data::ModeType::FallingSky);
    // No round winner is set, so this player's position picks the spawn point: x = 1 is nearest to
    // child 0 of the pool. Rank 2 then gives place 4 - 2 = 2.
    Player(0).SetLastPosition(Platform::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(SpawnFor(3, 2), Child(Child(_level.SpawnPointPool, 0), 2));
    EXPECT_TRUE(Logged("No winning player found"));
    // A null pool leads to the default point in later rounds; the starting point, though given, is
    // not used for rank 2.
    EXPECT_EQ(_modes->GetSpawnPoint(Player(3).PlayerRef(), 2, nullptr, _level.StartingPoint,
                                    _level.DefaultSpawnPoint),
              _level.DefaultSpawnPoint);
}

TEST_F(GameModeManagerTest, TimeAttackAndCrownChaserSpawnsUseThePool)
{
    Start(Data::ModeType::TimeAttack);
    EXPECT_EQ(SpawnFor(3, 0), Child(Child(_level.SpawnPointPool, 0), 0));
    EXPECT_EQ(_modes->GetSpawnPoint(Player(3).PlayerRef(), 0, nullptr, nullptr, _level.DefaultSpawnPoint),
              _level.DefaultSpawnPoint);
    _modes->SetMode(Data::ModeType::CrownChaser);
    EXPECT_EQ(SpawnFor(0, 0), Child(Child(_level.SpawnPointPool, 0), 0));
    EXPECT_EQ(SpawnFor(1, 0), Child(Child(_level.SpawnPointPool, 1), 0));
    // With two points in the pool, order 2 wraps round to 2 % 2 = 0. The rank of 3 has no
    // influence on the place in this mode.
    EXPECT_EQ(SpawnFor(2, 3), Child(Child(_level.SpawnPointPool, 0), 0)) << "play order modulo the points";
}

// The level builder's services of a match scene place players by the mode rules, not by the rank alone.
TEST_F(GameModeManagerTest, TheMatchScenesLevelServicesPlacePlayersByTheModeRules)
{
    Start(Data::ModeType::CrownChaser);
    UserLevelEditor::SceneLevelBuildServices services(Platform::SceneManager::GetActiveScene());
    for (int order = 0; order < 4; ++order)
    {
        EXPECT_EQ(services.GetSpawnPoint(Player(order).PlayerRef().PlayerId(), 0, _level.SpawnPointPool,
                                         _level.StartingPoint, _level.DefaultSpawnPoint),
                  SpawnFor(order, 0))
            << "order " << order;
    }
    // The loop above only shows that both ways agree; this names the expected place itself, so a
    // shared mistake would be noticed.
    EXPECT_EQ(services.GetSpawnPoint(Player(1).PlayerRef().PlayerId(), 0, _level.SpawnPointPool,
                                     _level.StartingPoint, _level.DefaultSpawnPoint),
              Child(Child(_level.SpawnPointPool, 1), 0))
        << "the second spawn point of the pool, where the rank alone names the first's first place";
    // The services object was made under the other mode, so a correct answer now shows that it
    // asks for the current mode on each call.
    _modes->SetMode(Data::ModeType::Main);
    EXPECT_EQ(services.GetSpawnPoint(Player(3).PlayerRef().PlayerId(), 0, _level.SpawnPointPool,
                                     _level.StartingPoint, _level.DefaultSpawnPoint),
              Child(_level.StartingPoint, 3))
        << "the first round's place by play order";
}

struct DeathCase
{
    Data::ModeType mode;
    int lives;
    int livesAfter;
};

void PrintTo(const DeathCase& c, std::ostream* out)
{
    *out << "mode " << static_cast<int>(c.mode) << ", lives " << c.lives << " -> " << c.livesAfter;
}

// Runs one death per row on a fresh match, with the lives before and after given by the row.
class DeathCostTest : public GameModeManagerTest, public ::testing::WithParamInterface<DeathCase>
{
};

TEST_P(DeathCostTest, CostsALifeInEliminationModesOnly)
{
    const DeathCase c = GetParam();
    Start(c.mode);
    IPlayer& victim = Player(1);
    // Lives are held in eight unsigned bits, so the row that starts at 0 matters: taking one more
    // away would wrap to 255 instead of staying at 0.
    victim.SetLife(static_cast<std::uint8_t>(c.lives));
    Step(2);
    _modes->OnPlayerDead(victim.PlayerRef());
    EXPECT_EQ(victim.Life(), c.livesAfter);
    const bool elimination = c.mode == Data::ModeType::Main || c.mode == Data::ModeType::FallingSky;
    // Elimination modes stamp the death with the server's tick, even when no life was left to
    // lose; the other modes leave it at 0.
    EXPECT_EQ(victim.DeathTime(), elimination ? _server->Tick().Raw : 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, DeathCostTest,
                         ::testing::Values(DeathCase{Data::ModeType::Main, 2, 1},
                                           DeathCase{Data::ModeType::Main, 1, 0},
                                           DeathCase{Data::ModeType::Main, 0, 0},
                                           DeathCase{Data::ModeType::FallingSky, 2, 1},
                                           DeathCase{Data::ModeType::TimeAttack, 2, 2},
                                           DeathCase{Data::ModeType::CrownChaser, 1, 1}));

// The death that leaves one player with lives ends the match, and the survivor wins the round it survived,
// whatever rank the runner that died last held; a later death does not count that win again.
class MatchEndingDeathTest : public GameModeManagerTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(MatchEndingDeathTest, GivesTheSurvivorTheLastRoundsWin)
{
    Start(Data::ModeType::Main);
    // The runners must exist before PhaseAgents::Find can return the one whose rank is set below.
    SpawnAllRunners();
    // Player 2 is already out, and players 3 and 1 are on their last life. Their two deaths leave
    // first two players with lives and then only player 0, which is the moment the match must end.
    Player(2).SetLife(0);
    Player(3).SetLife(1);
    Player(1).SetLife(1);
    IAgent* dying = PhaseAgents::Find(Player(1).PlayerRef());
    ASSERT_NE(dying, nullptr);
    dying->SetRank(GetParam());
    Step(2);
    _modes->OnPlayerDead(Player(3).PlayerRef());
    EXPECT_EQ(Player(0).WinCount() + Player(1).WinCount() + Player(3).WinCount(), 0)
        << "two players keep lives: the match goes on";
    EXPECT_NE(Phases(*_server).PhaseChangeData.Get().NextPhase, GamePhase::POTG);
    _modes->OnPlayerDead(Player(1).PlayerRef());
    EXPECT_EQ(Player(0).WinCount(), 1) << "the survivor";
    EXPECT_EQ(Player(1).WinCount(), 0) << "not the runner that died";
    EXPECT_EQ(Phases(*_server).PhaseChangeData.Get().NextPhase, GamePhase::POTG);
    // Player 3 has no life left and the match is already decided, so this repeated death must not
    // add a second win.
    _modes->OnPlayerDead(Player(3).PlayerRef());
    EXPECT_EQ(Player(0).WinCount(), 1) << "counted once";
}

// Rank 1 is the telling case: the runner that dies last held the lead, yet the win still goes to
// the survivor.
INSTANTIATE_TEST_SUITE_P(RanksOfTheLastToDie, MatchEndingDeathTest, ::testing::Values(2, 1, 4));

TEST_F(GameModeManagerTest, AnUnregisteredPlayersDeathDoesNothingAndIsLogged)
{
    Start(Data::ModeType::Main);
    // The match has four participants and none of them has id 9.
    _modes->OnPlayerDead(PlayerRef::FromPlayerId(9));
    EXPECT_TRUE(Logged("OnPlayerDead: no registered player"));
    for (int order = 0; order < 4; ++order)
    {
        EXPECT_EQ(Player(order).Life(), kLives);
    }
}

TEST_F(GameModeManagerTest, TheGameWinnerIsFoldedOverEveryPlayerWithTiesToTheLater)
{
    Start(Data::ModeType::Main);
    // Players 1 and 2 tie at two lives, and the later one is expected.
    Player(0).SetLife(1);
    Player(1).SetLife(2);
    Player(2).SetLife(2);
    Player(3).SetLife(0);
    Step(2);
    EXPECT_EQ(_modes->GetGameWinner(), &Player(2)) << "Main: most lives, the later of equals";
    // Lives stay as set above, so player 0 with its single life can win here only by its win
    // count.
    _modes->SetMode(Data::ModeType::TimeAttack);
    Player(0).SetWinCount(3);
    Step(2);
    EXPECT_EQ(_modes->GetGameWinner(), &Player(0)) << "time attack: most wins";
    _modes->SetMode(Data::ModeType::CrownChaser);
    // Player 3 has no lives and no wins, which shows that the score alone decides in this mode.
    Player(3).SetScore(4.0f);
    Step(2);
    EXPECT_EQ(_modes->GetGameWinner(), &Player(3)) << "crown chaser: highest score";
}

} // namespace
} // namespace Vantrel::Engine::Testing
