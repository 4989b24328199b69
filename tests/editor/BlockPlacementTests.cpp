/*
 * Runs drags through ConfirmBlockPlacement and reads the outcome back from the editor's
 * registries. BlockArt draws a window of cells as text and RowStyles writes a row as style digits,
 * so an expectation can be compared as a picture. The tests cover the cells a drag fills, the
 * repainting of tiles next to a change, refusals by block limit and map range, and which objects
 * give way to new blocks. Table cases each build their own EditorTestBench, so nothing placed by
 * one case reaches the next.
 */
#include "tests/support/editor/EditorRegistryDump.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Engine::TileBlockType;
using Vantrel::Platform::Vector2Int;
using Vantrel::Tests::Editor::DumpRegistries;
using Vantrel::Tests::Editor::EditorTestBench;

// The block cells of a window, top row first: '#' block, 'L' / 'R' left / right ramp, 'l' / 'r' left / right
// eave, '-' wire, '<' / '>' left / right climb, '.' empty.
std::string BlockArt(const EditorRegistries& registries, Vector2Int min, Vector2Int max)
{
    std::string art;
    // Both corners belong to the window: (0, 0) to (5, 5) gives six lines of six characters, the
    // first for y = 5.
    for (int y = max.y; y >= min.y; --y)
    {
        for (int x = min.x; x <= max.x; ++x)
        {
            char c = '.';
            if (auto tile = registries.Tiles.find({x, y}); tile != registries.Tiles.end())
            {
                // Indexed by the numeric value of the tile's shape, so the letters must keep the
                // order of that enum: value 0 gives '#', 1 gives 'L'. A shape added to the enum
                // needs its letter here, or the index runs off the string.
                constexpr const char* shapes = "#LRlr";
                c = shapes[static_cast<int>(tile->second.TileType)];
            }
            else if (registries.Wires.contains({x, y}))
            {
                c = '-';
            }
            else if (auto climb = registries.Climbs.find({x, y}); climb != registries.Climbs.end())
            {
                c = climb->second.Direction == ClimbDirection::Left ? '<' : '>';
            }
            art += c;
        }
        art += '\n';
    }
    return art;
}

// The style index of every tile of a row, left to right.
std::string RowStyles(const EditorRegistries& registries, int y, int fromX, int toX)
{
    std::string styles;
    for (int x = fromX; x <= toX; ++x)
    {
        auto tile = registries.Tiles.find({x, y});
        // One character per cell keeps columns aligned, which holds for ids 0 to 9: id 2 gives
        // '2'. A cell without a tile gives '.', even when a wire lies there.
        styles += tile == registries.Tiles.end() ? '.' : static_cast<char>('0' + tile->second.ID);
    }
    return styles;
}

TEST(EditorBlockPlacement, EveryShapeInEveryDragDirectionFillsItsCells)
{
    struct Case
    {
        TileType Type;
        Vector2Int Start, End;
        const char* Art; // the window (0, 0) .. (5, 5)
    };
    // In these four by four drags the sloped piece takes the diagonal between the corners; blocks
    // fill the cells below it for a ramp and above it for an eave. Swapping start and end gives
    // the same picture, so each string serves two cases.
    const char* squareRampUp = "......\n......\n...L..\n..L#..\n.L##..\nL###..\n";
    const char* squareRampDown = "......\n......\nR.....\n#R....\n##R...\n###R..\n";
    const char* squareEaveUp = "......\n......\n###r..\n##r...\n#r....\nr.....\n";
    const char* squareEaveDown = "......\n......\nl###..\n.l##..\n..l#..\n...l..\n";
    const char* block = "......\n......\n......\n......\n###...\n###...\n";
    // The ramp from (0, 0) to (5, 2) climbs through columns 0 to 2 and fills columns 3 to 5 three
    // cells high. A wire takes just the row of its start cell, here y = 0 of the four rows
    // dragged. A climb takes the column of its start cell: it faces left when the drag ends
    // further left, as from (1, 0) to (0, 3), and right when it ends in the same column.
    const Case cases[] = {
        {TileType::Ramp, {0, 0}, {3, 3}, squareRampUp},
        {TileType::Ramp, {3, 3}, {0, 0}, squareRampUp},
        {TileType::Ramp, {0, 3}, {3, 0}, squareRampDown},
        {TileType::Ramp, {3, 0}, {0, 3}, squareRampDown},
        {TileType::Eave, {0, 0}, {3, 3}, squareEaveUp},
        {TileType::Eave, {3, 3}, {0, 0}, squareEaveUp},
        {TileType::Eave, {0, 3}, {3, 0}, squareEaveDown},
        {TileType::Eave, {3, 0}, {0, 3}, squareEaveDown},
        {TileType::Block, {0, 0}, {2, 1}, block},
        {TileType::Block, {2, 1}, {0, 0}, block},
        {TileType::Block, {0, 1}, {2, 0}, block},
        {TileType::Block, {2, 0}, {0, 1}, block},
        // A ramp wider than high is filled at full height beyond the diagonal; one higher than wide stops at
        // it.
        {TileType::Ramp, {0, 0}, {5, 2}, "......\n......\n......\n..L###\n.L####\nL#####\n"},
        {TileType::Ramp, {0, 0}, {2, 5}, "......\n......\n......\n..L...\n.L#...\nL##...\n"},
        {TileType::Wire, {0, 0}, {4, 3}, "......\n......\n......\n......\n......\n-----.\n"},
        {TileType::Climb, {1, 0}, {1, 3}, "......\n......\n.>....\n.>....\n.>....\n.>....\n"},
        {TileType::Climb, {1, 0}, {0, 3}, "......\n......\n.<....\n.<....\n.<....\n.<....\n"},
        {TileType::Climb, {1, 3}, {1, 1}, "......\n......\n.>....\n.>....\n.>....\n......\n"},
    };
    for (const auto& c : cases)
    {
        EditorTestBench bench;
        ASSERT_TRUE(bench->ConfirmBlockPlacement(c.Type, c.Start, c.End));
        EXPECT_EQ(BlockArt(bench->Registries(), {0, 0}, {5, 5}), c.Art)
            << static_cast<int>(c.Type) << " from (" << c.Start.x << ", " << c.Start.y << ") to (" << c.End.x
            << ", " << c.End.y << ")";
        // The count shown by the HUD has to follow the editor's own total after every shape.
        EXPECT_EQ(bench.Ui.BlockCount, bench->GetTotalBlockCount());
        EXPECT_TRUE(bench.Ui.Popups.empty());
    }
}

TEST(EditorBlockPlacement, NeighboursAreRepaintedToTheStylesTheyCallFor)
{
    EditorTestBench bench;
    bench->ConfirmBlockPlacement(TileType::Block, {0, 0}, {3, 0});
    EXPECT_EQ(RowStyles(bench->Registries(), 0, 0, 3), "1111"); // surface pieces
    bench->ConfirmBlockPlacement(TileType::Block, {1, 1}, {2, 1});
    // Cells 1 and 2 gained a block above them and go from style 1 to 0, although the second drag
    // did not touch row 0; cells 0 and 3 are still open above.
    EXPECT_EQ(RowStyles(bench->Registries(), 0, 0, 3), "1001"); // now under a block
    EXPECT_EQ(RowStyles(bench->Registries(), 1, 0, 3), ".11.");
    // A ramp beside them sees only block bits: the block under the ramp's cell is inner too.
    bench->ConfirmBlockPlacement(TileType::Ramp, {3, 1}, {3, 1});
    EXPECT_EQ(RowStyles(bench->Registries(), 0, 0, 3), "1000");
    EXPECT_EQ(bench->Registries().Tiles.at({3, 1}).ID, 2);
    // Erasing the upper row paints the lower one back.
    bench->ClearBlockInfoBySize({1, 1}, {3, 1});
    EXPECT_EQ(RowStyles(bench->Registries(), 0, 0, 3), "1111");
    // Seven cells were filled, four below and three above, so erasing the upper three leaves 4.
    EXPECT_EQ(bench.Ui.BlockCount, 4);
}

TEST(EditorBlockPlacement, LimitsRefuseWithTheirPopupAndPlaceNothing)
{
    struct Case
    {
        const char* Name;
        int Limit;
        int Before; // blocks placed in row 5 first
        TileType Type;
        Vector2Int Start, End;
        const char* Popup; // nothing when accepted
    };
    // The blocks present plus the cells of the dragged rectangle may reach the limit but not pass
    // it: 95 + 5 = 100 is taken, 95 + 6 = 101 is refused. The wire counts 5 x 4 = 20 against 19
    // though it would fill one row, and drawing over three blocks counts 3 + 3 = 6 against 5. The
    // map includes its negative edge and excludes its positive one: x = -50 passes, x = 50 and y =
    // 25 do not.
    const Case cases[] = {
        {"a 2 x 3 drag over the limit", 100, 95, TileType::Block, {0, 0}, {1, 2}, "limit"},
        {"a 1 x 5 drag up to the limit", 100, 95, TileType::Block, {0, 0}, {0, 4}, nullptr},
        {"a wire counts its whole rectangle", 19, 0, TileType::Wire, {0, 0}, {4, 3}, "limit"},
        {"cells already holding blocks count again", 5, 3, TileType::Block, {0, 5}, {2, 5}, "limit"},
        {"no limit configured", 0, 0, TileType::Block, {0, 0}, {0, 0}, "limit"},
        {"the negative edge is inside", 100, 0, TileType::Block, {-50, -25}, {-49, -25}, nullptr},
        {"the positive edge is outside", 100, 0, TileType::Block, {49, 0}, {50, 0}, "range"},
        {"the top row is outside", 100, 0, TileType::Climb, {0, 20}, {0, 25}, "range"},
    };
    for (const auto& c : cases)
    {
        EditorTestBench bench(c.Limit);
        for (int x = 0; x < c.Before; ++x)
        {
            // The row ends at x = 2 whatever its length: three blocks take x = 0 to 2, exactly the
            // cells the overlapping case draws over, and 95 blocks start at x = -92. They are put
            // in directly, not through the placement being tested.
            bench->InstantiateTileByID(0, {x - c.Before + 3, 5}, TileBlockType::Block);
        }
        // Taken after the row is laid, so a refusal must leave that row as it was too.
        const std::string before = DumpRegistries(bench->Registries());
        const bool placed = bench->ConfirmBlockPlacement(c.Type, c.Start, c.End);
        EXPECT_EQ(placed, c.Popup == nullptr) << c.Name;
        if (c.Popup != nullptr)
        {
            EXPECT_EQ(bench.Ui.Popups, std::vector<std::string>{c.Popup}) << c.Name;
            EXPECT_EQ(DumpRegistries(bench->Registries()), before) << c.Name;
        }
    }
}

TEST(EditorBlockPlacement, NewBlocksDisplaceObjectsByTheirTileRuleButNeverRails)
{
    EditorTestBench bench;
    // Linked further down to the rail that runs from (8, 0) to (4, 0). It stays when blocks cover
    // its cell, while the unlinked box at (1, 0) is removed.
    auto* rider = bench->CreateInteractionPlacement(InteractionType::BoxObstacle, {6, 0});
    bench->CreateInteractionPlacement(InteractionType::Rail, {6, 0 + 1});
    bench->CreateInteractionPlacement(InteractionType::BoxObstacle, {1, 0}); // below the ramp's diagonal
    bench->CreateInteractionPlacement(InteractionType::BoxObstacle, {0, 2}); // above it: an empty corner
    bench->CreateInteractionPlacement(InteractionType::ManaOrb, {1, 1});     // ignores tiles
    auto* rail = bench->CreateInteractionPlacement(InteractionType::Rail, {8, 0});
    InteractionRailLevelSave railRecord;
    railRecord.Grid = {8, 0};
    railRecord.TargetGrid = {4, 0};
    bench->SetPlacementData(*rail, railRecord);
    bench->SetRailConnection({6, 0}, *rider, Vantrel::Engine::RailObjectMode::Normal);

    bench->ConfirmBlockPlacement(TileType::Ramp, {0, 0}, {3, 3});
    bench->ConfirmBlockPlacement(TileType::Block, {5, 0}, {9, 1});
    std::string objects;
    for (const auto& [cell, info] : bench->Registries().Interactions)
    {
        objects += "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ") ";
    }
    // The registry is ordered by row from the bottom, then by column, which puts (1, 1) before (6,
    // 1). Five of the six objects are left; only the box at (1, 0) had a block placed on it
    // without a rail to hold it.
    EXPECT_EQ(objects, "(6, 0) (8, 0) (1, 1) (6, 1) (0, 2) ");
    // A wire over a tile replaces it; wires and climbs never displace objects.
    bench->ConfirmBlockPlacement(TileType::Wire, {5, 1}, {9, 1});
    // Dashes mean that the tiles are gone and not merely covered, since BlockArt looks for a tile
    // before it looks for a wire.
    EXPECT_EQ(BlockArt(bench->Registries(), {5, 0}, {9, 1}), "-----\n#####\n");
    EXPECT_EQ(bench->Registries().Interactions.size(), 5u);
}

} // namespace
