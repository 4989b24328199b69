/*
 * Tests the laying of rails by dragging and the link between a rail and the object riding on its
 * centre. LayRail puts fixed rails in place through the controller, while the gestures under test
 * go through the pointer driver. Results are read from the object registry and from
 * RailConnections, which maps a rider's placement pointer to its rail and direction. Such pointers
 * are looked up again after an undo before they serve as keys.
 */
#include "tests/support/editor/EditorPointerDriver.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Engine::RailObjectMode;
using Vantrel::Platform::Vector2Int;
using Vantrel::Tests::Editor::EditorPointerDriver;
using Vantrel::Tests::Editor::EditorTestBench;

std::string RailCellText(Vector2Int cell)
{
    return "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
}

// Does the setup inside a constructor's initializer list: the config is set, Make() is run, and
// the controller is returned for the driver to bind to. Calling Make() any later would come after
// the driver was bound.
UserLevelEditorController& RailEditorWithLimit(EditorTestBench& bench, const char* interactionLimit)
{
    bench.Config.Set("level_editor_interaction_limit", interactionLimit);
    bench.Make();
    return *bench;
}

// An empty level in the object tool with the rail kind chosen, under an object limit.
struct RailBench
{
    // Engine and Bench must stay declared above Driver, as the constructor passes both to it.
    Vantrel::Platform::Engine Engine;
    EditorTestBench Bench;
    EditorPointerDriver Driver;

    explicit RailBench(const char* interactionLimit = "300")
        : Driver(Engine, RailEditorWithLimit(Bench, interactionLimit))
    {
        Bench->SetEditorMode(UserLevelEditorMode::Interaction);
        Bench->SetInteractionType(InteractionType::Rail);
    }
    UserLevelEditorController& Editor() { return *Bench; }
    // Creates the object at the start cell and then applies a record holding both ends. The start
    // appears twice because the record's Grid has to agree with the cell the object was created
    // at.
    void LayRail(Vector2Int start, Vector2Int end)
    {
        InteractionLevelPlacement* rail = Editor().CreateInteractionPlacement(InteractionType::Rail, start);
        InteractionRailLevelSave record;
        record.Grid = start;
        record.TargetGrid = end;
        Editor().SetPlacementData(*rail, record);
    }
    // "start->end " per rail, in registry order.
    std::string Rails() const
    {
        std::string text;
        for (const auto& [cell, info] : Bench.Controller->Registries().Interactions)
        {
            if (info.Type == InteractionType::Rail)
            {
                // Kept in a local because rail refers into it and has to stay valid for the rest
                // of the block.
                const auto data = info.LevelPlacement->GetData();
                const auto& rail = std::get<InteractionRailLevelSave>(data);
                text += RailCellText(rail.Grid) + "->" + RailCellText(rail.TargetGrid) + " ";
            }
        }
        return text;
    }
    // Finds objects by anchor cell alone and gives null otherwise. For a rail from (0, 4) to (2,
    // 4), asking for (2, 4) finds nothing, although the rail ends there.
    const InteractionLevelPlacement* At(Vector2Int cell) const
    {
        const auto& interactions = Bench.Controller->Registries().Interactions;
        const auto found = interactions.find(cell);
        return found == interactions.end() ? nullptr : found->second.LevelPlacement.get();
    }
};

TEST(EditorRailChain, ADragLaysOnlyTwoCellRailsThatCrossNothing)
{
    struct Case
    {
        const char* Name;
        std::vector<std::pair<Vector2Int, Vector2Int>> Existing;
        // Each cell the pointer visits in turn. The middle cells matter, since the chain compares
        // each of them with its current start.
        std::vector<Vector2Int> Path;
        const char* Rails;
    };
    // In the first case (1, 0) is one step from the start and lays nothing, (2, 0) is two steps
    // away and lays a rail, and the chain goes on from (2, 0) to (4, 2). In the third, (2, 1) is
    // off by two and one, which is no straight or diagonal line. The crossing and the last case
    // are refused at a shared middle cell, (1, 1) and (3, 1). A rail may run into the start of
    // another, but not when a second rail already ends there.
    const Case cases[] = {
        {"two rails, the cells one step away laying nothing",
         {},
         {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}},
         "(0,0)->(2,0) (2,0)->(4,2) "},
        {"three cells lay one rail", {}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, "(0,0)->(2,0) "},
        {"no direction of the eight", {}, {{0, 0}, {1, 1}, {2, 1}}, ""},
        {"across a rail, meeting it halfway", {{{2, 0}, {0, 2}}}, {{0, 0}, {1, 1}, {2, 2}}, "(2,0)->(0,2) "},
        {"in line with a rail, going on from its end",
         {{{0, 0}, {2, 0}}},
         {{2, 0}, {3, 0}, {4, 0}},
         "(0,0)->(2,0) (2,0)->(4,0) "},
        {"into the start of a rail nothing ends at",
         {{{4, 0}, {4, 2}}},
         {{2, 0}, {3, 0}, {4, 0}},
         "(2,0)->(4,0) (4,0)->(4,2) "},
        {"into the start of a rail another one ends at",
         {{{4, 0}, {4, 2}}, {{6, 0}, {4, 0}}},
         {{2, 0}, {3, 0}, {4, 0}},
         "(4,0)->(4,2) (6,0)->(4,0) "},
        {"through the end of a rail", {{{3, 2}, {3, 0}}}, {{2, 1}, {3, 1}, {4, 1}}, "(3,2)->(3,0) "},
    };
    for (const auto& c : cases)
    {
        RailBench bench;
        for (const auto& [start, end] : c.Existing)
        {
            bench.LayRail(start, end);
        }
        bench.Driver.MouseDragThrough(c.Path);
        // Compares all rails, so the existing ones must also survive a refused drag unchanged.
        EXPECT_EQ(bench.Rails(), c.Rails) << c.Name;
    }
}

TEST(EditorRailChain, TheCursorStandsAtTheChainsNextStartWithTheDirectionsFreeOfCrossings)
{
    RailBench bench;
    bench.LayRail({4, 0}, {2, 2});
    EXPECT_FALSE(bench.Editor().ChainCursor().has_value());
    // The gesture is played by hand, because the cursor exists just while the button is held and a
    // complete drag would end with the release.
    auto& input = bench.Driver.Input();
    input.SetMousePresent(true);
    // The pointer gets a frame on the start cell before the press, so that the press falls on (0,
    // 0).
    input.MoveMouse(bench.Driver.ScreenOf({0, 0}));
    bench.Driver.Frame();
    input.PressMouseButton(0);
    bench.Driver.Frame();
    for (const Vector2Int cell : {Vector2Int{1, 0}, Vector2Int{2, 0}})
    {
        input.MoveMouse(bench.Driver.ScreenOf(cell));
        bench.Driver.Frame();
    }
    const auto cursor = bench.Editor().ChainCursor();
    ASSERT_TRUE(cursor.has_value());
    // The rail from (0, 0) to (2, 0) is laid by now, so the next one starts at its end. The
    // directions below are offsets of two cells, the length of a rail; six of the eight remain.
    EXPECT_EQ(cursor->Grid, Vector2Int(2, 0));
    // Up and to the right would cross the rail from (4, 0) to (2, 2), and straight up would meet it at its
    // end; back along the rail just laid is shown free.
    EXPECT_EQ(cursor->FreeDirections,
              (std::vector<Vector2Int>{{2, 0}, {-2, 2}, {-2, 0}, {-2, -2}, {0, -2}, {2, -2}}));
    input.ReleaseMouseButton(0);
    bench.Driver.Frame();
    EXPECT_FALSE(bench.Editor().ChainCursor().has_value());
}

// This bench starts no new level, so no permanent objects use up the limit and one rail fits. The
// path is long enough for three.
TEST(EditorRailChain, TheChainStopsAtTheObjectLimit)
{
    RailBench bench("1");
    bench.Driver.MouseDragThrough({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    EXPECT_EQ(bench.Rails(), "(0,0)->(2,0) ");
    // Just the last popup is compared, so the test does not fix how often the refusal is reported
    // while the drag goes on.
    ASSERT_FALSE(bench.Bench.Ui.Popups.empty());
    EXPECT_EQ(bench.Bench.Ui.Popups.back(), "limit");
}

// The rail's centre is (1, 4), where the tapped switch lands and rides. Dragging the rail by its
// start one cell to the right puts its anchor on that same cell, so the switch and its link must
// go. One undo has to bring back both.
TEST(EditorRailRiders, ARailMovedOntoItsOwnRiderTakesItsPlace)
{
    RailBench bench;
    bench.LayRail({0, 4}, {2, 4});
    bench.Editor().SetInteractionType(InteractionType::Switch);
    bench.Driver.MouseTap({1, 4});
    ASSERT_EQ(bench.Editor().Registries().RailConnections.size(), 1u);
    bench.Editor().SetEditorMode(UserLevelEditorMode::Select);
    bench.Driver.MouseDrag({0, 4}, {1, 4});
    ASSERT_NE(bench.At({1, 4}), nullptr);
    EXPECT_EQ(bench.At({1, 4})->Type(), InteractionType::Rail);
    EXPECT_TRUE(bench.Editor().Registries().RailConnections.empty());
    bench.Editor().Undo();
    EXPECT_EQ(bench.At({1, 4})->Type(), InteractionType::Switch);
    EXPECT_EQ(bench.Editor().Registries().RailConnections.size(), 1u);
}

TEST(EditorRailRiders, ObjectsLandOnTheRailCentreRideItTurnOnATapAndGoWithTheRail)
{
    struct Case
    {
        const char* Name;
        InteractionType Kind;
        int Length;
        Vector2Int Tap;
        // The cell where the object ends up, which differs from Tap when a belt is drawn to the
        // rail's centre: tapped at (2, 4), it lands on (1, 4).
        Vector2Int Anchor;
        bool Rides;
    };
    // A horizontal rail (0, 4) to (2, 4), centre (1, 4); a vertical one (6, 0) to (6, 2), centre (6, 1).
    const Case cases[] = {
        {"any kind tapped on a rail's centre", InteractionType::Switch, 1, {1, 4}, {1, 4}, true},
        {"a belt on a horizontal rail's cell", InteractionType::ConveyorBelt, 3, {2, 4}, {1, 4}, true},
        {"a belt three wide beside a vertical rail", InteractionType::ConveyorBelt, 3, {7, 1}, {6, 1}, true},
        {"a belt one wide beside a vertical rail", InteractionType::ConveyorBelt, 1, {7, 1}, {7, 1}, false},
        {"a kind that does not ride on a rail's cell", InteractionType::Switch, 1, {7, 0}, {7, 0}, false},
    };
    for (const auto& c : cases)
    {
        RailBench bench;
        bench.LayRail({0, 4}, {2, 4});
        bench.LayRail({6, 0}, {6, 2});
        // A new object takes its values from the preview record, so the length has to be set there
        // before the tap. Starting from the current record keeps the other fields.
        if (c.Kind == InteractionType::ConveyorBelt)
        {
            ConveyorBeltLevelSave belt =
                std::get<ConveyorBeltLevelSave>(*bench.Editor().PreviewRecord(c.Kind));
            belt.Length = c.Length;
            bench.Editor().SetPreviewRecord(belt);
        }
        bench.Editor().SetInteractionType(c.Kind);
        bench.Driver.MouseTap(c.Tap);
        const InteractionLevelPlacement* rider = bench.At(c.Anchor);
        ASSERT_NE(rider, nullptr) << c.Name;
        // A reference to the live registry, so the checks further down see each change without
        // fetching it again.
        const auto& links = bench.Editor().Registries().RailConnections;
        ASSERT_EQ(links.contains(rider), c.Rides) << c.Name;
        if (!c.Rides)
        {
            // The remaining steps need a rail to turn on, leave and follow, so cases without a
            // link end here.
            continue;
        }
        const InteractionLevelPlacement* rail = links.at(rider).Rail;
        EXPECT_EQ(links.at(rider).RailMode, RailObjectMode::Normal) << c.Name;
        // A tap on a rider turns it and places no second object; the next tap turns it back.
        bench.Driver.MouseTap(c.Anchor);
        EXPECT_EQ(links.at(rider).RailMode, RailObjectMode::Reversed) << c.Name;
        bench.Driver.MouseTap(c.Anchor);
        EXPECT_EQ(links.at(rider).RailMode, RailObjectMode::Normal) << c.Name;
        // Moved off the rail it rides no more; dropped back on the centre it rides again, Normal.
        bench.Driver.MouseTap(c.Anchor);
        // The tap just before left the rider Reversed, so finding it Normal after its return
        // proves that a new link starts afresh.
        bench.Editor().SetEditorMode(UserLevelEditorMode::Select);
        bench.Driver.MouseDrag(c.Anchor, c.Anchor + Vector2Int{0, 3});
        ASSERT_NE(bench.At(c.Anchor + Vector2Int{0, 3}), nullptr) << c.Name;
        EXPECT_FALSE(links.contains(bench.At(c.Anchor + Vector2Int{0, 3}))) << c.Name;
        bench.Driver.MouseDrag(c.Anchor + Vector2Int{0, 3}, c.Anchor);
        ASSERT_EQ(bench.At(c.Anchor), rider) << c.Name;
        ASSERT_TRUE(links.contains(rider)) << c.Name;
        EXPECT_EQ(links.at(rider).RailMode, RailObjectMode::Normal) << c.Name;
        // A moved rail takes its rider along to its new centre, direction kept; undo puts both back.
        bench.Driver.MouseTap(c.Anchor);
        // The rider was turned again by a tap, this time in the select tool, so Reversed after the
        // move shows that the link was carried along and not made anew.
        const Vector2Int railStart = rail->Grid();
        // The start cell is used as the handle, because the centre would pick up the rider. For
        // the first rail, (0, 4) goes to (0, 9) and the rider from (1, 4) to (1, 9).
        bench.Driver.MouseDrag(railStart, railStart + Vector2Int{0, 5});
        ASSERT_EQ(rail->Grid(), (railStart + Vector2Int{0, 5})) << c.Name;
        EXPECT_EQ(bench.At(c.Anchor + Vector2Int{0, 5}), rider) << c.Name;
        ASSERT_TRUE(links.contains(rider)) << c.Name;
        EXPECT_EQ(links.at(rider).Rail, rail) << c.Name;
        EXPECT_EQ(links.at(rider).RailMode, RailObjectMode::Reversed) << c.Name;
        bench.Editor().Undo();
        ASSERT_NE(bench.At(c.Anchor), nullptr) << c.Name;
        // Both pointers are fetched again by cell, as undo is not relied on to keep the same
        // placement objects.
        rider = bench.At(c.Anchor);
        rail = bench.At(railStart);
        ASSERT_TRUE(links.contains(rider)) << c.Name;
        EXPECT_EQ(links.at(rider).Rail, rail) << c.Name;
        // Erasing the rail takes its rider with it.
        bench.Editor().SetEditorMode(UserLevelEditorMode::Eraser);
        // Taps the rail's start and not its centre, so the rider vanishes through its link and not
        // because the eraser touched it.
        bench.Driver.MouseTap(rail->Grid());
        EXPECT_EQ(bench.At(c.Anchor), nullptr) << c.Name;
        EXPECT_TRUE(links.empty()) << c.Name;
        // The erased rail and rider count as one step: a single undo restores the object and its
        // link.
        bench.Editor().Undo();
        ASSERT_NE(bench.At(c.Anchor), nullptr) << c.Name;
        EXPECT_TRUE(links.contains(bench.At(c.Anchor))) << c.Name;
    }
}

} // namespace
