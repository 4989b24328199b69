/*
 * Checks the grid's cell arithmetic on plain values, with no engine or scene: world points to
 * cells, drags to ranges, map bounds and neighbour steps. Each test walks a table of cases and
 * prints the input on failure, so a broken row names itself.
 */
#include "editor/grid/EditorGrid.h"

#include <gtest/gtest.h>

namespace
{

using Vantrel::Engine::UserLevelEditor::EditorGrid;
using Vantrel::Engine::UserLevelEditor::PlacementRange;
using Vantrel::Platform::Vector2Int;
using Vantrel::Platform::Vector3;

struct WorldToCellCase
{
    Vector3 World;
    Vector2Int Size;
    Vector2Int Expected;
};

TEST(EditorGrid, WorldPointsFloorToTheStartCellThatCentresTheObject)
{
    const EditorGrid grid({1.0f, 1.0f}, {20, 10});
    // Half of the size minus one comes off the point before flooring, which gives the object's
    // lowest cell. Size 2 at 0.2 is 0.2 - 0.5 = -0.3, so cell -1; size 3 at 5.0 is 5 - 1 = 4.
    const WorldToCellCase cases[] = {
        {{-0.01f, 0.5f, 0.0f}, {1, 1}, {-1, 0}}, // floor, not truncation
        {{0.2f, 0.2f, 0.0f}, {2, 2}, {-1, -1}},
        {{3.99f, -2.5f, 0.0f}, {1, 1}, {3, -3}},
        {{5.0f, 5.0f, 0.0f}, {3, 1}, {4, 5}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(grid.GetGridOnWorldPosition(c.World, c.Size), c.Expected) << c.World.x << ", " << c.World.y;
    }
    // Each axis divides by its own cell size: 3.0 / 2 = 1.5 and 0.74 / 0.5 = 1.48 both floor to 1.
    const EditorGrid wide({2.0f, 0.5f}, {20, 10});
    EXPECT_EQ(wide.GetGridOnWorldPosition({3.0f, 0.74f, 0.0f}), Vector2Int(1, 1));
    EXPECT_EQ(wide.GetCellCenter({1, 1}), Vector3(3.0f, 0.75f, 0.0f));
}

TEST(EditorGrid, DragsGiveDirectionAndRangeInObjectSteps)
{
    struct Case
    {
        Vector2Int Start, End, ObjectSize;
        PlacementRange Expected;
    };
    // A zero distance has direction 1. The range is the distance divided by the object size,
    // rounded down: 5 and 3 cells at size 2 give 2 and 1. The last row's distance of 4294967295 is
    // held at 2147483647.
    const Case cases[] = {
        {{3, 5}, {1, 5}, {1, 1}, {{-1, 1}, {2, 0}}},
        {{4, 4}, {4, 4}, {1, 1}, {{1, 1}, {0, 0}}},
        {{0, 0}, {5, -3}, {2, 2}, {{1, -1}, {2, 1}}},
        {{0, 0}, {-7, 7}, {3, 0}, {{-1, 1}, {2, 7}}}, // a size below one counts as one
        // The full span of the integers does not overflow into a negative range.
        {{-2147483647 - 1, 0}, {2147483647, 0}, {1, 1}, {{1, 1}, {2147483647, 0}}},
    };
    for (const auto& c : cases)
    {
        const PlacementRange range = EditorGrid::GetPlacementRange(c.Start, c.End, c.ObjectSize);
        EXPECT_EQ(range.Direction, c.Expected.Direction) << c.Start.x << "," << c.Start.y;
        EXPECT_EQ(range.Size, c.Expected.Size) << c.Start.x << "," << c.Start.y;
    }
}

TEST(EditorGrid, TheBlockTestTakesTheNegativeEdgeTheStrictTestRefuses)
{
    const EditorGrid grid({1.0f, 1.0f}, {20, 10});
    struct Case
    {
        Vector2Int Cell;
        bool Block;
        bool Strict;
    };
    // The limits reach both ways from the origin: in x the block test takes -20 to 19, the strict
    // test -19 to 19.
    const Case cases[] = {
        {{-20, -10}, true, false}, {{20, 0}, false, false}, {{0, 10}, false, false}, {{-20, 0}, true, false},
        {{-19, -9}, true, true},   {{19, 9}, true, true},   {{0, -10}, true, false}, {{19, -10}, true, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(grid.IsInBlockLimit(c.Cell), c.Block) << c.Cell.x << ", " << c.Cell.y;
        EXPECT_EQ(grid.CheckMapLimit(c.Cell), c.Strict) << c.Cell.x << ", " << c.Cell.y;
    }
    const EditorGrid none;
    EXPECT_FALSE(none.IsInBlockLimit({0, 0}));
    EXPECT_FALSE(none.CheckMapLimit({0, 0}));
}

TEST(EditorGrid, NeighbourBitsStepByTheObjectSize)
{
    const Vector2Int origin{2, 3};
    // The direction bits run clockwise from up, each four times the one before; 2 and 0 name no
    // direction and leave the cell as it is.
    const std::pair<std::int32_t, Vector2Int> steps[] = {
        {1, {2, 5}},    {4, {4, 5}},    {16, {4, 3}},    {64, {4, 1}}, {256, {2, 1}},
        {1024, {0, 1}}, {4096, {0, 3}}, {16384, {0, 5}}, {2, {2, 3}},  {0, {2, 3}},
    };
    for (const auto& [bit, expected] : steps)
    {
        EXPECT_EQ(EditorGrid::GetTargetGrid(bit, origin, {2, 2}), expected) << bit;
    }
}

} // namespace
