/*
 * Builds levels from hand-made save data and from a level file, then checks the tree of objects
 * the spawner leaves behind and what it reported to the recording services and managers. Most
 * tests feed the same TestLevel to a new spawner and read one of its pools through Children. The
 * cells, counts and list orders set in TestLevel are therefore the numbers expected further down,
 * and a change there has to be carried into those tests. The build's outcome is asserted first,
 * because the pools are read straight after it.
 */
#include "LevelSpawnerTestSupport.h"

#include "levelobjects/build/VTSpawnPoint.h"
#include "match/core/levelobjects/model/BotTriggerData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <gmock/gmock.h>

#include <map>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::GameObject;
using Platform::Vector3;

// Works for any save type with a Grid field. Everything else keeps the type's defaults, and some
// tests rely on those, such as the default checkpoint size and bot trigger type.
template <class T> T At(int x, int y)
{
    T save;
    save.Grid = Grid(x, y);
    return save;
}

TileSave Tile(int style, int x, int y)
{
    TileSave tile;
    tile.ID = style;
    tile.Grid = Grid(x, y);
    return tile;
}

// Two chunks (the first with two tile styles, so two materials), a wire, both climbs, two checkpoints, a
// spawn point facing each way, bot triggers, a decoration and level objects of several kinds with links.
UserLevelData TestLevel()
{
    UserLevelData level;
    level.ThemeID = 1;
    ChunkSave first;
    first.ChunkGrid = Grid(0, 0);
    // Cells 0 to 5 take style 0 and cells 6 to 9 style 1, so this chunk gives six tiles of one
    // material and four of another. The list is used without being created first, so a default
    // ChunkSave has to hold one already.
    for (int x = 0; x < 10; ++x)
    {
        first.TileSaves->push_back(Tile(x < 6 ? 0 : 1, x, 0));
    }
    ChunkSave second;
    second.ChunkGrid = Grid(1, 0);
    // Five more tiles in a third style. With the ten above, that makes the 15 tiles the merge test
    // counts.
    for (int x = 25; x < 30; ++x)
    {
        second.TileSaves->push_back(Tile(2, x, 0));
    }
    level.ChunkSaves = std::vector<ChunkSave>{first, second};
    level.WireSaves->push_back(WireSave{0, Grid(4, 5)});
    ClimbSave left;
    left.ID = 0;
    left.Grid = Grid(9, 1);
    ClimbSave right = left;
    right.ID = 1;
    right.Grid = Grid(9, 2);
    level.ClimbSaves = std::vector<ClimbSave>{left, right};
    UserCheckPointSave gate = At<UserCheckPointSave>(12, 1);
    gate.CheckPointSize = 9;
    // The checkpoint further to the right comes first on purpose of the order check: a build that
    // sorted by x would put cell 12 ahead of cell 20. The first one keeps its default size, the
    // gate has 9.
    level.CheckPointSaves = std::vector<UserCheckPointSave>{At<UserCheckPointSave>(20, 1), gate};
    UserSpawnPointSave start = At<UserSpawnPointSave>(2, 1);
    // These are offsets from the spawn point's own cell, not level cells. The copy below shares
    // them, so the two spawn points differ just in cell and direction.
    start.SubPoints = GridArray{Grid(1, 0), Grid(2, 0), Grid(3, 1), Grid(4, 1)};
    UserSpawnPointSave back = start;
    back.Grid = Grid(28, 1);
    back.Direction = SpawnPointDirection::Left;
    level.SpawnPointSaves = std::vector<UserSpawnPointSave>{start, back};
    UserBotTriggerSave jump = At<UserBotTriggerSave>(7, 1);
    jump.BotTriggerType = BotTriggerType::Jump;
    jump.Probability = 0.25f;
    jump.Cooldown = 2.0f;
    jump.Delay = 0.5f;
    jump.DelayRandomSize = 0.125f;
    jump.BotDifficultyType = BotDifficultyType::Hard;
    // The second trigger sets nothing but its cell, which shows what the default trigger type
    // turns into.
    level.BotTriggerSaves = std::vector<UserBotTriggerSave>{jump, At<UserBotTriggerSave>(8, 1)};
    DecorationSave bush;
    bush.ID = 7;
    bush.Grid = Grid(3, 3);
    bush.Angle = 90.0f;
    level.DecorationSaves = std::vector<DecorationSave>{bush};
    level.ItemBoxSaves = std::vector<UserItemBoxSave>{At<UserItemBoxSave>(5, 2), At<UserItemBoxSave>(1, 2)};
    level.ManaOrbSaves = std::vector<UserManaOrbSave>{At<UserManaOrbSave>(6, 2)};
    // The cells are out of x order (14, 11, 13), as are the item boxes above (5, 1), so the list
    // order and the cell order can be told apart in the recorded build.
    level.TouchDropBlockSaves = std::vector<UserTouchDropBlockSave>{At<UserTouchDropBlockSave>(14, 3),
                                                                    At<UserTouchDropBlockSave>(11, 3),
                                                                    At<UserTouchDropBlockSave>(13, 3)};
    // Two windmills, one plain and one tied to trigger 3, so both settings of IsTriggerAction pass
    // through the build.
    UserWindmillSave triggered = At<UserWindmillSave>(16, 4);
    triggered.IsTriggerAction = true;
    triggered.TriggerID = 3;
    level.WindmillSaves = std::vector<UserWindmillSave>{At<UserWindmillSave>(15, 4), triggered};
    level.GoalAreaSaves = std::vector<UserGoalAreaSave>{At<UserGoalAreaSave>(29, 1)};
    level.TeleportAreaSaves =
        std::vector<UserTeleportAreaSave>{At<UserTeleportAreaSave>(18, 1), At<UserTeleportAreaSave>(22, 6)};
    // A connection names its ends by cell, so these two have to match the cells of the teleport
    // areas above.
    TeleportAreaConnection link;
    link.StartGrid = Grid(18, 1);
    link.EndGrid = Grid(22, 6);
    level.TeleportAreaConnections = std::vector<TeleportAreaConnection>{link};
    level.InteractionRailSaves = std::vector<UserInteractionRailSave>{At<UserInteractionRailSave>(22, 3)};
    level.MovingPlatformSaves = std::vector<UserMovingPlatformSave>{At<UserMovingPlatformSave>(24, 3)};
    level.ConveyorBeltSaves = std::vector<UserConveyorBeltSave>{At<UserConveyorBeltSave>(26, 2)};
    // Three cases for a connection looked up by cell: the moving platform at (24, 3), a cell where
    // the level has no object, and the conveyor belt at (26, 2), whose connection keeps the
    // default mode.
    RailConnection onRail;
    onRail.Grid = Grid(24, 3);
    onRail.Mode = RailObjectMode::Reversed;
    RailConnection nothingThere;
    nothingThere.Grid = Grid(40, 40);
    RailConnection noRail;
    noRail.Grid = Grid(26, 2);
    level.RailConnections = std::vector<RailConnection>{onRail, nothingThere, noRail};
    return level;
}

// Searches direct children only and returns the first match, or null if there is none. An object
// whose destruction has been requested can still hang under its parent, so it is passed over and
// cannot be mistaken for a built one.
GameObject* Child(const GameObject& parent, const std::string& name)
{
    for (std::size_t i = 0; i < parent.transform().ChildCount(); ++i)
    {
        GameObject& child = parent.transform().GetChild(i).gameObject();
        if (child.Name() == name && !child.IsDestroyRequested())
        {
            return &child;
        }
    }
    return nullptr;
}

// Keeps the order of the child list, which the tests use as build order when they index the
// result. The pointers are borrowed and go stale once the objects are destroyed.
std::vector<GameObject*> Children(const GameObject& parent)
{
    std::vector<GameObject*> children;
    for (std::size_t i = 0; i < parent.transform().ChildCount(); ++i)
    {
        GameObject& child = parent.transform().GetChild(i).gameObject();
        if (!child.IsDestroyRequested())
        {
            children.push_back(&child);
        }
    }
    return children;
}

// Runs the same comparison on the hand-made level and on one read from a file. Both the dumped
// tree and the managers' log have to match, so a build that depended on state left by an earlier
// one would show up here.
TEST_F(LevelSpawnerTest, TwoBuildsOfALevelGiveTheSameTree)
{
    for (const auto& [name, level] : std::vector<std::pair<std::string, UserLevelData>>{
             {"test level", TestLevel()}, {"first-steps", ReadBuiltLevel("first-steps")}})
    {
        SCOPED_TRACE(name);
        LevelSpawner& first = MakeSpawner();
        ASSERT_EQ(Build(first, level), "");
        const std::vector<std::string> dump = Dump(first.gameObject());
        // The log is copied, because the managers' own is emptied before the second build.
        const std::vector<std::string> log = managers->Log;
        // Destroying is a request, so a frame is stepped before the next build. The managers'
        // records are cleared as well: the second log is compared as a whole and would otherwise
        // start with the first build's entries.
        Platform::Object::Destroy(first.gameObject());
        managers->Log.clear();
        managers->Counts.clear();
        managers->RailCells.clear();
        Step(1);

        LevelSpawner& second = MakeSpawner();
        ASSERT_EQ(Build(second, level), "");
        EXPECT_EQ(Dump(second.gameObject()), dump);
        EXPECT_EQ(managers->Log, log);
        // Two empty dumps would also be equal, so this makes sure there was a real tree to
        // compare.
        EXPECT_GT(dump.size(), 20u);
        // The same clearing again, so that the next level in the loop starts without this one's
        // objects and records.
        Platform::Object::Destroy(second.gameObject());
        managers->Log.clear();
        managers->Counts.clear();
        managers->RailCells.clear();
        Step(1);
    }
}

TEST_F(LevelSpawnerTest, TilesMergeIntoOneMeshPerChunkAndMaterialOnGround)
{
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, TestLevel()), "");
    GameObject* pool = spawner.LevelPool();
    ASSERT_NE(pool, nullptr);
    // Counts merged meshes by name. A material split over two meshes in this level would show as a
    // 2 instead of passing unnoticed.
    std::map<std::string, int> combined;
    int tiles = 0;
    for (GameObject* child : Children(*pool))
    {
        // Searching backwards from position 0 can match at the start only, so this asks whether
        // the name begins with the prefix.
        if (child->Name().rfind("Combined Mesh ID ", 0) == 0)
        {
            ++combined[child->Name()];
            EXPECT_EQ(child->Layer(), Platform::LayerMask::NameToLayer("Ground"));
            auto* filter = child->GetComponent<Platform::MeshFilter>();
            auto* renderer = child->GetComponent<Platform::MeshRenderer>();
            ASSERT_NE(filter, nullptr);
            ASSERT_NE(renderer, nullptr) << "a merged mesh always has its renderer";
            ASSERT_NE(renderer->SharedMaterial(), nullptr);
            // The name is derived from the material, which is what lets the map below stand for
            // materials.
            EXPECT_EQ(child->Name(), "Combined Mesh ID " + renderer->SharedMaterial()->Name());
            EXPECT_GT(filter->SharedMesh()->TriangleCount(), 0u);
        }
        else if (child->Name().rfind("Tile", 0) == 0)
        {
            ++tiles;
            EXPECT_EQ(child->GetComponentInChildren<Platform::MeshRenderer>(true), nullptr)
                << "the tile's mesh went into the merged mesh";
            EXPECT_NE(child->GetComponent<Platform::BoxCollider>(), nullptr) << "the tile keeps its collider";
        }
    }
    // Ten tiles from the first chunk and five from the second: merging takes the meshes, not the
    // tile objects.
    EXPECT_EQ(tiles, 15);
    // Chunk 0 holds two styles, chunk 1 one.
    EXPECT_EQ(combined, (std::map<std::string, int>{{"Combined Mesh ID MeadowBlock", 1},
                                                    {"Combined Mesh ID MeadowGrass", 1},
                                                    {"Combined Mesh ID MeadowStone", 1}}));
    auto* block = Child(*pool, "Combined Mesh ID MeadowBlock");
    ASSERT_NE(block, nullptr);
    // Cells 0 to 5 use this style, so the merged mesh must hold six cubes' worth of triangles; at
    // 12 triangles a cube that is 72. Fewer would mean a tile was left out, more that one was
    // merged twice.
    const auto cube = Platform::Mesh::FromPrimitive(Platform::PrimitiveType::Cube);
    EXPECT_EQ(block->GetComponent<Platform::MeshFilter>()->SharedMesh()->TriangleCount(),
              cube.TriangleCount() * 6);
    EXPECT_EQ(services->LevelModes.size(), 1u) << "the level went to the mode rules";
}

// Covers a level with next to nothing in it: a chunk with no tiles, one climb, and lists that are
// empty or missing. The climb must be the pool's one child, so a merged mesh with no content would
// fail the count.
TEST_F(LevelSpawnerTest, AChunkWithoutRenderersGivesNoMergedMesh)
{
    UserLevelData level;
    level.ThemeID = 1;
    ChunkSave empty;
    empty.ChunkGrid = Grid(0, 0);
    level.ChunkSaves = std::vector<ChunkSave>{empty};
    // Climbs carry their own look and are not merged.
    ClimbSave climb;
    climb.Grid = Grid(0, 0);
    level.ClimbSaves = std::vector<ClimbSave>{climb};
    // Two lists that are absent rather than empty. They end differently below: there is no
    // decoration pool, while the bot trigger pool exists and has no children.
    level.DecorationSaves = std::nullopt;
    level.BotTriggerSaves = std::nullopt;
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, level), "");
    const auto children = Children(*spawner.LevelPool());
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->Name(), "ClimbLeft(Clone)(Clone)");
    // Cell (0, 0) reaches from 0 to 1 on both axes, so its centre is (0.5, 0.5).
    EXPECT_EQ(children[0]->transform().Position(), Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(spawner.CheckpointPool(), nullptr);
    EXPECT_EQ(spawner.DecorationPool(), nullptr);
    EXPECT_TRUE(services->CheckPoints.empty());
    EXPECT_EQ(spawner.SpawnPoint()->Position(), Vector3(-5, -5, 0)) << "no checkpoint: the spawn point stays";
    EXPECT_EQ(spawner.StartingPoint(), nullptr);
    EXPECT_TRUE(services->CameraPoints.empty());
    // Without a starting point, the player is given the spawner's own spawn point.
    EXPECT_EQ(spawner.GetPlayerSpawnPoint(1, 0), spawner.SpawnPoint());
    ASSERT_NE(spawner.BotTriggerPool(), nullptr);
    EXPECT_TRUE(Children(*spawner.BotTriggerPool()).empty());
}

TEST_F(LevelSpawnerTest, CheckpointsStandInLevelOrderWithTheirTriggerCubes)
{
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, TestLevel()), "");
    const auto checkpoints = Children(*spawner.CheckpointPool());
    ASSERT_EQ(checkpoints.size(), 2u);
    // One recorded list means the checkpoints were handed over in a single call, and the list
    // holds both of them.
    ASSERT_EQ(services->CheckPoints.size(), 1u);
    ASSERT_EQ(services->CheckPoints[0].size(), 2u);
    // Positions are cell centres: (20, 1) becomes (20.5, 1.5). The side of 15 is the default size,
    // while 9 is the gate's own.
    const struct
    {
        Vector3 position;
        float side;
    } expected[] = {{Vector3(20.5f, 1.5f, 0), 15.0f}, {Vector3(12.5f, 1.5f, 0), 9.0f}};
    for (std::size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(checkpoints[i]->Name(), "Checkpoint(Clone)(Clone)");
        // Compares addresses, so the services must have been given the very objects in the pool,
        // in the same order.
        EXPECT_EQ(&checkpoints[i]->transform(), services->CheckPoints[0][i]) << "checkpoint " << i;
        EXPECT_EQ(checkpoints[i]->transform().Position(), expected[i].position);
        auto* trigger = checkpoints[i]->GetComponent<Platform::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->IsTrigger());
        EXPECT_EQ(trigger->Size(), Vector3(expected[i].side, expected[i].side, expected[i].side));
    }
    EXPECT_EQ(spawner.SpawnPoint()->Position(), Vector3(20.5f, 1.5f, 0)) << "moved to the first checkpoint";
}

TEST_F(LevelSpawnerTest, SpawnPointsMirrorTheirChildPointsByDirection)
{
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, TestLevel()), "");
    const auto points = Children(*spawner.SpawnPointPool());
    ASSERT_EQ(points.size(), 2u);
    // Spawn points stand at the bottom middle of their cell, not at its centre: (2, 1) becomes
    // (2.5, 1), where a checkpoint would be at y 1.5.
    const struct
    {
        Vector3 position;
        float sign;
    } expected[] = {{Vector3(2.5f, 1, 0), 1.0f}, {Vector3(28.5f, 1, 0), -1.0f}};
    const Vector3 offsets[] = {Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 1, 0), Vector3(4, 1, 0)};
    for (std::size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i]->Name(), "SpawnPoint");
        EXPECT_EQ(points[i]->transform().Position(), expected[i].position);
        auto* spawn = points[i]->GetComponent<VTSpawnPoint>();
        ASSERT_NE(spawn, nullptr);
        ASSERT_EQ(spawn->ChildPoints.size(), 4u);
        for (std::size_t c = 0; c < 4; ++c)
        {
            const auto* child = spawn->ChildPoints[c];
            EXPECT_EQ(child->gameObject().Name(), "ChildPoint");
            // Facing left flips x and leaves the height alone: the offset (3, 1) becomes (-3, 1)
            // under the second spawn point.
            EXPECT_EQ(child->LocalPosition(), Vector3(offsets[c].x * expected[i].sign, offsets[c].y, 0));
            EXPECT_EQ(child->Forward(), Vector3(expected[i].sign, 0, 0)) << "turned by ±90° about y";
        }
    }
    EXPECT_EQ(spawner.StartingPoint(), &points[0]->transform());
    // There are two spawn points but one camera point, taken from the first.
    EXPECT_EQ(services->CameraPoints, std::vector<Vector3>{Vector3(2.5f, 1, 0)});
    // The second argument picks the child point, here index 2 of the starting point.
    EXPECT_EQ(spawner.GetPlayerSpawnPoint(3, 2), points[0]->GetComponent<VTSpawnPoint>()->ChildPoints[2]);
    // Both spawn points have this name, so the path leads to the first of them.
    EXPECT_EQ(Platform::GameObject::Find("LevelSpawner/SpawnPointPool/SpawnPoint"), points[0]);
    EXPECT_EQ(ILevelSpawnPoints::Instance(), &spawner);
}

TEST_F(LevelSpawnerTest, ACrownChaserLevelLeavesTheCameraWhereItIs)
{
    // Set before the build, since that is when the camera point would be sent. The starting point
    // must still be found, so the mode holds back the camera move and nothing else checked here.
    services->ModeType = Data::ModeType::CrownChaser;
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, TestLevel()), "");
    EXPECT_NE(spawner.StartingPoint(), nullptr);
    EXPECT_TRUE(services->CameraPoints.empty());
}

TEST_F(LevelSpawnerTest, BotTriggersCarryTheirDataOnTriggerBoxes)
{
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, TestLevel()), "");
    const auto triggers = Children(*spawner.BotTriggerPool());
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[0]->Name(), "BotTrigger");
    // The tag follows the trigger type. The second trigger was saved without one, so its tag shows
    // the default.
    EXPECT_EQ(triggers[0]->Tag(), "BotTriggerJump");
    EXPECT_EQ(triggers[1]->Tag(), "BotTriggerLeft");
    EXPECT_EQ(triggers[0]->Layer(), Platform::LayerMask::NameToLayer("TriggerBlock"));
    // Placed like a spawn point, at the bottom middle of cell (7, 1).
    EXPECT_EQ(triggers[0]->transform().Position(), Vector3(7.5f, 1, 0));
    auto* data = triggers[0]->GetComponent<BotTriggerData>();
    ASSERT_NE(data, nullptr);
    // The values are copied, not computed, so they are compared exactly.
    EXPECT_EQ(data->Probability, 0.25f);
    EXPECT_EQ(data->Cooldown, 2.0f);
    EXPECT_EQ(data->Delay, 0.5f);
    EXPECT_EQ(data->DelayRandomSize, 0.125f);
    EXPECT_EQ(data->BotDifficultyType, BotDifficultyType::Hard);
    auto* box = triggers[0]->GetComponent<Platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Size(), Vector3(1, 1, 1));
}

TEST_F(LevelSpawnerTest, DecorationsTakeTheThemeFootprintAndTheirAngle)
{
    LevelSpawner& spawner = MakeSpawner();
    ASSERT_EQ(Build(spawner, TestLevel()), "");
    const auto decorations = Children(*spawner.DecorationPool());
    ASSERT_EQ(decorations.size(), 1u);
    EXPECT_EQ(decorations[0]->Name(), "Bush(Clone)(Clone)");
    // Saved at cell (3, 3). A one-cell object would be centred on (3.5, 3.5); this one is shifted
    // to (4, 4.5), as a footprint of 2 by 3 cells counted from that cell gives.
    EXPECT_EQ(decorations[0]->transform().Position(), Vector3(4, 4.5f, 0));
    // The angle is read back from a rotation, so it is allowed a small rounding error.
    EXPECT_NEAR(decorations[0]->transform().EulerAngles().z, 90.0f, 1e-3f);
}

} // namespace
} // namespace Vantrel::Engine::Testing
