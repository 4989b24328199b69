// The match fixture's level: a level file built by the level builder, its places handed to the mode rules
// and the runners, and its level objects on every peer.

#include "tests/support/match/MatchFixture.h"

#include "level/UserBoxObstacleSave.h"
#include "level/UserItemBoxSave.h"
#include "levelobjects/box/BoxObstacleManager.h"
#include "levelobjects/pickups/ItemBoxManager.h"

#include <set>

namespace Vantrel::Engine::Testing
{
namespace
{

class MatchLevelTest : public MatchFixture
{
};

// The first level as the build wrote it: its spawn point of four places, where the first round's runners
// stand on its tiles; its checkpoints go to the state authority's ranking.
TEST_F(MatchLevelTest, TheFirstLevelsPlacesHoldTheFirstRoundsRunnersOnItsTiles)
{
    StartMatch(GameMode::Server, 3, 0, Data::ModeType::Main);
    SpawnRaceWorld();
    ASSERT_NE(_level.StartingPoint, nullptr);
    ASSERT_EQ(_level.StartingPoint->ChildCount(), 4u);
    ASSERT_NE(_level.SpawnPointPool, nullptr);
    EXPECT_EQ(_level.SpawnPointPool->ChildCount(), 1u);
    EXPECT_FLOAT_EQ(_level.StartingPoint->Position().x, 2.5f) << "the level file's cell (2, 1)";
    EXPECT_EQ(World<CheckPointManager>(*_server).CheckPointCount(), 2);
    for (NetworkRunner* client : _clients)
    {
        EXPECT_EQ(World<CheckPointManager>(*client).CheckPointCount(), 0) << "only the state authority ranks";
    }
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    Step(60);
    std::set<Platform::Transform*> places;
    for (PlayerRef player : HumanRefs())
    {
        IAgent* runner = PhaseAgents::Find(player);
        ASSERT_NE(runner, nullptr);
        Platform::Transform* place = spawnPlaces.at(player);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(&place->Parent()->gameObject(), &_level.StartingPoint->gameObject());
        places.insert(place);
        const Platform::Vector3 at = runner->AgentTransform().Position();
        EXPECT_NEAR(at.x, place->Position().x, 0.6f) << player.ToString();
        EXPECT_NEAR(at.y, 1.0f, 0.15f) << player.ToString() << " on the tiles' top face";
    }
    EXPECT_EQ(places.size(), 3u) << "a place of its own for every player";
    EXPECT_TRUE(Problems().empty()) << First(Problems());
}

// A test's own level holding level objects: every peer places them at the record's cells, each copy with its
// peer's session and registered with its peer's managers.
TEST_F(MatchLevelTest, ALevelsObjectsStandOnEveryPeerUnderThatPeersManagers)
{
    levelData = MatchLevelFile::FlatRun();
    UserLevelEditor::UserItemBoxSave box;
    box.Grid = UserLevelEditor::Grid(6, 0);
    levelData->ItemBoxSaves = std::vector<UserLevelEditor::UserItemBoxSave>{box};
    UserLevelEditor::UserBoxObstacleSave obstacle;
    obstacle.Grid = UserLevelEditor::Grid(9, 0);
    levelData->BoxObstacleSaves = std::vector<UserLevelEditor::UserBoxObstacleSave>{obstacle};
    levelObjectManagers = true;
    StartMatch(GameMode::Host, 2, 0, Data::ModeType::Main);

    std::set<const Platform::GameObject*> copies;
    for (NetworkRunner* peer : Peers())
    {
        auto& pickups = LevelObjectManager<LevelObjects::ItemBoxManager>(*peer);
        auto& boxes = LevelObjectManager<LevelObjects::BoxObstacleManager>(*peer);
        ASSERT_EQ(pickups.Count(), 1u);
        ASSERT_EQ(boxes.Count(), 1u);
        LevelObjects::ItemBoxBase* pickup = pickups.Find({6, 0});
        LevelObjects::BoxObstacle* blocker = boxes.Find({9, 0});
        ASSERT_NE(pickup, nullptr);
        ASSERT_NE(blocker, nullptr);
        EXPECT_EQ(pickup->Runner(), peer);
        EXPECT_EQ(blocker->Runner(), peer);
        EXPECT_NEAR(pickup->transform().Position().x, 6.5f, 1e-4f);
        copies.insert(&pickup->gameObject());
        copies.insert(&blocker->gameObject());
    }
    EXPECT_EQ(copies.size(), 2 * Peers().size()) << "a copy of each object per peer";
    EXPECT_TRUE(Problems().empty()) << First(Problems());
}

} // namespace
} // namespace Vantrel::Engine::Testing
