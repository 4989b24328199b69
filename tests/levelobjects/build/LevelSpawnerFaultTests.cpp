/*
 * Checks that a build given a bad record ends with a message naming the cause, and that one
 * failing step does not undo the others. The cases start from the same small level and change it
 * in one respect, so the message can be traced to that change. The fixture's Build turns the
 * thrown error into text. The expected texts depend on the fixture's theme and on the kinds
 * DoubleKinds registers, so a change to either can alter them.
 */
#include "LevelSpawnerTestSupport.h"

#include <gmock/gmock.h>

#include <functional>

namespace Vantrel::Engine::Testing
{
namespace
{

using ::testing::HasSubstr;

// One chunk with three tiles of style 0 at (0, 0), (1, 0) and (2, 0). Some fault cases index these
// tiles directly, so taking one away would break their edits.
UserLevelData SmallLevel()
{
    UserLevelData level;
    level.ThemeID = 1;
    ChunkSave chunk;
    chunk.ChunkGrid = Grid(0, 0);
    for (int x = 0; x < 3; ++x)
    {
        TileSave tile;
        tile.ID = 0;
        tile.Grid = Grid(x, 0);
        chunk.TileSaves->push_back(tile);
    }
    level.ChunkSaves = std::vector<ChunkSave>{chunk};
    return level;
}

// The edit is applied to a fresh SmallLevel, and error need only be a part of the message, not the
// whole.
struct Fault
{
    const char* name;
    std::function<void(UserLevelData&)> edit;
    const char* error;
};

// Every index a level file brings is checked: the step ends with an error naming the record.
TEST_F(LevelSpawnerTest, OutsideIndicesEndTheirStepWithAnErrorNamingTheRecord)
{
    // Styles count from 0, so with three styles in the theme 3 is the first value out of range and
    // -1 the nearest one below it.
    const Fault faults[] = {
        {"unknown theme", [](UserLevelData& level) { level.ThemeID = 0; },
         "theme 0 of the level is not in the theme table"},
        {"tile style past the brush",
         [](UserLevelData& level) { (*(*level.ChunkSaves)[0].TileSaves)[1].ID = 3; },
         "ChunkSaves[0].TileSaves[1]: tile style 3 is not one of the theme's 3 styles"},
        {"negative tile style", [](UserLevelData& level) { (*(*level.ChunkSaves)[0].TileSaves)[2].ID = -1; },
         "ChunkSaves[0].TileSaves[2]: tile style -1"},
        {"tile without a cell",
         [](UserLevelData& level) { (*(*level.ChunkSaves)[0].TileSaves)[0].Grid.reset(); },
         "ChunkSaves[0].TileSaves[0]: no cell"},
        {"wire style",
         [](UserLevelData& level) {
             level.WireSaves->push_back(WireSave{1, Grid(0, 3)});
         },
         "WireSaves[0]: wire style 1"},
        {"climb style",
         [](UserLevelData& level)
         {
             ClimbSave climb;
             climb.ID = 2;
             climb.Grid = Grid(0, 2);
             level.ClimbSaves->push_back(climb);
         },
         "ClimbSaves[0]: climb style 2"},
        {"decoration id",
         [](UserLevelData& level)
         {
             // ID 7 is the decoration the fixture adds to the theme. The valid record comes first
             // so that the error has to name index 1, not just the list.
             DecorationSave bush;
             bush.ID = 7;
             bush.Grid = Grid(0, 4);
             DecorationSave unknown = bush;
             unknown.ID = 99;
             level.DecorationSaves = std::vector<DecorationSave>{bush, unknown};
         },
         "DecorationSaves[1]: decoration 99 is not in the theme"},
        {"cell taken twice",
         [](UserLevelData& level)
         {
             // The two records are in different lists but share a cell. The error names the orb,
             // so the box is expected to be placed first.
             UserItemBoxSave box;
             box.Grid = Grid(4, 4);
             UserManaOrbSave orb;
             orb.Grid = Grid(4, 4);
             level.ItemBoxSaves = std::vector<UserItemBoxSave>{box};
             level.ManaOrbSaves = std::vector<UserManaOrbSave>{orb};
         },
         "ManaOrbSaves[0]: cell (4, 4) already holds ItemBox(Clone)(Clone)"},
        {"kind not built yet",
         [](UserLevelData& level)
         {
             // DoubleKinds registers no laser, and the message gives the kind by its number.
             UserLaserSave laser;
             laser.Grid = Grid(1, 1);
             level.LaserSaves = std::vector<UserLaserSave>{laser};
         },
         "LaserSaves[0]: kind 32 is not built in a match yet"},
        {"kind the theme lacks",
         [](UserLevelData& level)
         {
             // Jump springs are not in DoubleKinds either, so the expected text has the same form
             // as for the laser.
             UserJumpSpringSave spring;
             spring.Grid = Grid(1, 1);
             level.JumpSpringSaves = std::vector<UserJumpSpringSave>{spring};
         },
         "JumpSpringSaves[0]: kind 22 is not built in a match yet"},
        {"teleport link to nothing",
         [](UserLevelData& level)
         {
             // The level has no teleport area, so both ends are empty; the start cell is the one
             // reported.
             TeleportAreaConnection link;
             link.StartGrid = Grid(1, 1);
             link.EndGrid = Grid(2, 2);
             level.TeleportAreaConnections = std::vector<TeleportAreaConnection>{link};
         },
         "TeleportAreaConnections[0]: no object at (1, 1)"},
        {"spawn point without a cell",
         [](UserLevelData& level)
         { level.SpawnPointSaves = std::vector<UserSpawnPointSave>{UserSpawnPointSave{}}; },
         "SpawnPointSaves[0]: no cell"},
    };
    for (const Fault& fault : faults)
    {
        SCOPED_TRACE(fault.name);
        UserLevelData level = SmallLevel();
        fault.edit(level);
        // Each case gets its own spawner, so the result does not depend on what the previous one
        // had built.
        LevelSpawner& spawner = MakeSpawner();
        // Build returns an empty string on success, so a fault that goes unnoticed fails here too.
        EXPECT_THAT(Build(spawner, level), HasSubstr(fault.error));
        // This only requests the removal; the frame stepped next carries it out before another
        // case builds.
        Platform::Object::Destroy(spawner.gameObject());
        Step(1);
    }
}

TEST_F(LevelSpawnerTest, AStepThatFailsKeepsWhatTheOtherStepsPlaced)
{
    UserLevelData level = SmallLevel();
    // The wire style is out of range while the spawn point below is valid, so one step fails and
    // another has something to place.
    level.WireSaves->push_back(WireSave{5, Grid(0, 3)});
    UserSpawnPointSave start;
    start.Grid = Grid(1, 1);
    start.SubPoints = GridArray{Grid(1, 0), Grid(2, 0), Grid(3, 0), Grid(4, 0)};
    level.SpawnPointSaves = std::vector<UserSpawnPointSave>{start};
    LevelSpawner& spawner = MakeSpawner();
    EXPECT_THAT(Build(spawner, level), HasSubstr("WireSaves[0]"));
    ASSERT_NE(spawner.SpawnPointPool(), nullptr);
    // One record gives one child of the pool, however many sub-points it has; this one has four.
    EXPECT_EQ(spawner.SpawnPointPool()->transform().ChildCount(), 1u);
    EXPECT_NE(spawner.StartingPoint(), nullptr);
    EXPECT_EQ(spawner.Cache().Count(), 0u) << "no template outlives the build";
}

} // namespace
} // namespace Vantrel::Engine::Testing
