/*
 * Works the decoration tool through simulated mouse input and compares the decorations left in the
 * registry as text. DecorationBench prepares an editor with a chosen limit, a small map and the
 * square decoration selected; EditorPointerDriver then taps, holds and drags on it. Input from the
 * driver goes through the tool and leaves undo records, while CreateDecorationPlacement called
 * directly sets up obstacles without one. The tests rely on that difference when they count
 * records or undo step by step.
 */
#include "tests/support/editor/EditorPointerDriver.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Platform::Vector2Int;
using Vantrel::Tests::Editor::EditorPointerDriver;
using Vantrel::Tests::Editor::EditorTestBench;

// The shipped theme's decorations: id 1 covers one cell, id 2 two by two.
constexpr int SmallDecoration = 1;
// Tapping a cell puts the start of this decoration one cell left and one down, so (5, 5) gives the
// start (4, 4).
constexpr int SquareDecoration = 2;

// The limit goes into the configuration before Make, so the controller is made with it in place;
// nullptr leaves the setting out altogether.
UserLevelEditorController& DecorationEditor(EditorTestBench& bench, const char* limit)
{
    if (limit != nullptr)
    {
        bench.Config.Set("level_editor_decoration_limit", limit);
    }
    bench.Make();
    return *bench;
}

// An empty level in a map of 20 x 10 cells, in the decoration tool with the square decoration chosen.
struct DecorationBench
{
    Vantrel::Platform::Engine Engine;
    EditorTestBench Bench{100000, {20, 10}};
    // Declared last because its constructor needs Engine and Bench ready. Its initialiser calls
    // DecorationEditor, so the driver is given the controller that exists after Make.
    EditorPointerDriver Driver;

    explicit DecorationBench(const char* limit = "50") : Driver(Engine, DecorationEditor(Bench, limit))
    {
        Bench->SetEditorMode(UserLevelEditorMode::Decoration);
        Bench->SetDecorationID(SquareDecoration);
    }
    UserLevelEditorController& Editor() { return *Bench; }
    // "id@(x,y)/angle " per decoration, in registry order.
    std::string Decorations() const
    {
        std::string text;
        for (const auto& [cell, d] : Bench.Controller->Registries().Decorations)
        {
            text += std::to_string(d.ID) + "@(" + std::to_string(cell.x) + "," + std::to_string(cell.y) +
                    ")/" + std::to_string(static_cast<int>(d.Angle)) + " ";
        }
        return text;
    }
};

TEST(EditorDecorationTool, ATapPlacesCentredReplacingOverlapsWithinTheMapAndTheLimit)
{
    struct Case
    {
        const char* Name;
        const char* Limit;
        std::vector<Vector2Int> Existing; // square decorations, by start cell
        Vector2Int Tap;
        const char* Decorations;
        const char* Popup;
    };
    // A tap at (5, 5) covers x and y from 4 to 5. The square at (3, 3) shares the cell (4, 4) with
    // it and the one at (5, 3) shares (5, 4), so both go. With a limit of 2 the same tap is
    // refused: the two present are counted before any is replaced, though only one would remain.
    // At the edge, start plus size decides: 17 + 2 = 19 fits, 18 + 2 = 20 does not.
    const Case cases[] = {
        {"centred on the pressed cell", "50", {}, {5, 5}, "2@(4,4)/0 ", nullptr},
        {"two overlapped by one cell each go", "50", {{3, 3}, {5, 3}}, {5, 5}, "2@(4,4)/0 ", nullptr},
        {"at the limit, even over what it would replace",
         "2",
         {{3, 3}, {5, 3}},
         {5, 5},
         "2@(3,3)/0 2@(5,3)/0 ",
         "limit"},
        {"no limit configured", nullptr, {}, {5, 5}, "", "limit"},
        {"its far corner just inside the map", "50", {}, {18, 1}, "2@(17,0)/0 ", nullptr},
        {"its far corner on the map's edge", "50", {}, {19, 1}, "", "range"},
    };
    for (const auto& c : cases)
    {
        DecorationBench bench(c.Limit);
        for (const Vector2Int start : c.Existing)
        {
            bench.Editor().CreateDecorationPlacement(SquareDecoration, start, 0.0f);
        }
        bench.Driver.MouseTap(c.Tap);
        EXPECT_EQ(bench.Decorations(), c.Decorations) << c.Name;
        if (c.Popup != nullptr)
        {
            ASSERT_FALSE(bench.Bench.Ui.Popups.empty()) << c.Name;
            EXPECT_EQ(bench.Bench.Ui.Popups.back(), c.Popup) << c.Name;
        }
        else
        {
            EXPECT_TRUE(bench.Bench.Ui.Popups.empty()) << c.Name;
        }
        // The placement's record, kept when refused: undo gives the level before the tap back.
        ASSERT_EQ(bench.Editor().History().UndoRecords().size(), 1u) << c.Name;
        bench.Editor().Undo();
        std::string before;
        for (const Vector2Int start : c.Existing)
        {
            // Written in the order of the case's list, which therefore has to follow the
            // registry's order: by row, then by column.
            before += "2@(" + std::to_string(start.x) + "," + std::to_string(start.y) + ")/0 ";
        }
        EXPECT_EQ(bench.Decorations(), before) << c.Name;
    }
}

TEST(EditorDecorationTool, ALongPressSelectsAndTurnsInFortyFiveDegreeStepsThatTheNextPlacementTakes)
{
    DecorationBench bench;
    bench.Driver.MouseTap({5, 5});
    bench.Driver.MouseHold({4, 4}, 0.2f); // released before the press timer: nothing
    EXPECT_FALSE(bench.Editor().SelectedDecoration().has_value());
    bench.Driver.MouseHold({4, 4}, 0.5f);
    // The press timer lies between the two holds, 0.2 and 0.5 seconds.
    ASSERT_EQ(bench.Editor().SelectedDecoration(), Vector2Int(4, 4));
    std::vector<int> angles;
    for (int turn = 0; turn < 8; ++turn)
    {
        bench.Editor().RotateSelect();
        angles.push_back(static_cast<int>(bench.Editor().Registries().Decorations.at({4, 4}).Angle));
    }
    // Each turn takes 45 degrees off and wraps below zero, from 0 to 315; the eighth is back at 0.
    EXPECT_EQ(angles, (std::vector<int>{315, 270, 225, 180, 135, 90, 45, 0}));
    for (int turn = 0; turn < 6; ++turn)
    {
        bench.Editor().RotateSelect();
    }
    bench.Driver.MouseTap({-5, 5});
    // Six more turns take 270 degrees off, leaving 90, and the new square starts with that angle.
    EXPECT_EQ(bench.Decorations(), "2@(-6,4)/90 2@(4,4)/90 ");
    bench.Editor().SetDecorationID(SmallDecoration);
    bench.Driver.MouseTap({-5, -5});
    // Choosing another decoration sets the angle for new placements back to 0 and leaves the
    // placed ones as they are. The single cell decoration starts on the tapped cell itself.
    EXPECT_EQ(bench.Decorations(), "1@(-5,-5)/0 2@(-6,4)/90 2@(4,4)/90 ");
}

TEST(EditorDecorationTool, MovesReplaceWhatTheyLandOnAndUndoStepByStep)
{
    DecorationBench bench;
    bench.Driver.MouseTap({5, 5});                                           // A: (4, 4)
    bench.Editor().CreateDecorationPlacement(SmallDecoration, {9, 4}, 0.0f); // in the way at B
    bench.Driver.MouseDrag({4, 4}, {8, 4});                                  // to B: (8, 4)
    // The square now covers x = 8 to 9 and y = 4 to 5, so the small decoration at (9, 4) had to
    // go.
    EXPECT_EQ(bench.Decorations(), "2@(8,4)/0 ");
    bench.Editor().CreateDecorationPlacement(SmallDecoration, {9, 2}, 0.0f); // in the way at C
    bench.Driver.MouseDrag({8, 4}, {8, 1});                                  // to C: (8, 1)
    EXPECT_EQ(bench.Decorations(), "2@(8,1)/0 ");
    EXPECT_EQ(bench.Editor().Registries().Decorations.at({8, 1}).EndGrid, Vector2Int(8, 4));
    bench.Editor().Undo();
    EXPECT_EQ(bench.Decorations(), "1@(9,2)/0 2@(8,4)/0 ");
    bench.Editor().Undo();
    // The second undo brings back (9, 4) along with the square's old place. The decoration at (9,
    // 2) stays, because it was created directly and belongs to no record except as something the
    // second move displaced.
    EXPECT_EQ(bench.Decorations(), "1@(9,2)/0 2@(4,4)/0 1@(9,4)/0 ");
    bench.Editor().Redo();
    EXPECT_EQ(bench.Decorations(), "1@(9,2)/0 2@(8,4)/0 ");

    // A release outside the map cancels the move and records nothing.
    const std::size_t records = bench.Editor().History().UndoRecords().size();
    bench.Driver.MouseDrag({8, 4}, {8, 12});
    EXPECT_EQ(bench.Decorations(), "1@(9,2)/0 2@(8,4)/0 ");
    EXPECT_EQ(bench.Editor().History().UndoRecords().size(), records);
    EXPECT_EQ(bench.Bench.Ui.Popups.back(), "range");
}

} // namespace
