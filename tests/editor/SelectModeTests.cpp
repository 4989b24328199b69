/*
 * Tests selecting, moving, turning and duplicating objects, and an offered placement that is not
 * yet in the level. SelectBench starts with four objects: the two permanent ones, a switch and a
 * windmill. Time passes only through the driver's frames, so a long press is a run of frames with
 * the button held. Placement pointers are compared to tell an object that was moved from one that
 * was replaced.
 */
#include "data/tables/EnumTraits.h"
#include "tests/support/editor/EditorPointerDriver.h"
#include "tests/support/editor/EditorRegistryDump.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Platform::Vector2Int;
using Vantrel::Tests::Editor::DumpRegistries;
using Vantrel::Tests::Editor::EditorPointerDriver;
using Vantrel::Tests::Editor::EditorTestBench;

// A new level with a switch at (4, 3) and a windmill at (-4, 3), in the select tool.
struct SelectBench
{
    Vantrel::Platform::Engine Engine;
    EditorTestBench Bench;
    EditorPointerDriver Driver{Engine, *Bench};

    SelectBench()
    {
        Bench->StartNewLevel();
        Place(InteractionType::Switch, {4, 3});
        Place(InteractionType::Windmill, {-4, 3});
        Bench->SetEditorMode(UserLevelEditorMode::Select);
    }
    // Applies a copy of the kind's preview record with its Grid set to the cell, so the record and
    // the registry key agree and the preview itself stays as it was.
    InteractionLevelPlacement* Place(InteractionType type, Vector2Int cell)
    {
        InteractionLevelPlacement* placement = Bench->CreateInteractionPlacement(type, cell);
        AnyLevelSave record = *Bench->PreviewRecord(type);
        std::visit([&](auto& r) { r.Grid = cell; }, record);
        Bench->SetPlacementData(*placement, record);
        return placement;
    }
    InteractionLevelPlacement* At(Vector2Int cell) const
    {
        auto found = Bench.Controller->Registries().Interactions.find(cell);
        return found == Bench.Controller->Registries().Interactions.end()
                   ? nullptr
                   : found->second.LevelPlacement.get();
    }
    // The mouse held still on a cell for `seconds`, then released.
    void Hold(Vector2Int cell, float seconds)
    {
        auto& input = Driver.Input();
        input.SetMousePresent(true);
        input.MoveMouse(Driver.ScreenOf(cell));
        Driver.Frame();
        input.PressMouseButton(0);
        Driver.Frame();
        // Adds to the frame in which the press arrived, so the button is down slightly longer than
        // `seconds`. Times passed in should keep clear of the exact threshold.
        for (float t = 0.0f; t < seconds; t += EditorPointerDriver::FrameTime)
        {
            Driver.Frame();
        }
        input.ReleaseMouseButton(0);
        Driver.Frame();
    }
};

// 0.2 s is too short to select and 0.5 s is long enough, so the press time lies between them.
TEST(EditorSelectMode, ALongPressSelectsAndATapOrAnEmptyCellDoesNot)
{
    SelectBench bench;
    bench.Hold({4, 3}, 0.2f);
    EXPECT_EQ(bench.Bench->SelectedInteraction(), nullptr);
    bench.Hold({4, 3}, 0.5f);
    EXPECT_EQ(bench.Bench->SelectedInteraction(), bench.At({4, 3}));
    bench.Hold({6, 6}, 0.5f); // a touch elsewhere unselects, an empty cell selects nothing
    EXPECT_EQ(bench.Bench->SelectedInteraction(), nullptr);
    // A finger held still: taken after a quarter second, selecting once held past the press time.
    auto& input = bench.Driver.Input();
    input.BeginTouch(3, bench.Driver.ScreenOf({-4, 3}));
    // These frames must outlast both waits named above; a shorter frame time would need more of
    // them.
    for (int frame = 0; frame < 45; ++frame)
    {
        bench.Driver.Frame();
    }
    input.EndTouch(3);
    bench.Driver.Frame();
    EXPECT_EQ(bench.Bench->SelectedInteraction(), bench.At({-4, 3}));
}

TEST(EditorSelectMode, ADragMovesAndReKeysAtReleaseAndARefusedMoveReturns)
{
    struct Case
    {
        const char* Name;
        Vector2Int To;
        bool Moves;
        const char* Popup;
    };
    const Case cases[] = {
        {"onto an empty cell", {8, 5}, true, nullptr},
        {"onto the spawn point", {0, 0}, false, nullptr},
        {"onto the goal area's anchor", {1, 0}, false, nullptr},
        {"out of the map", {50, 3}, false, "range"},
    };
    for (const auto& c : cases)
    {
        SelectBench bench;
        // Kept to show that the move re-keys the same object: afterwards the new cell must hold
        // this very pointer.
        InteractionLevelPlacement* moved = bench.At({4, 3});
        // Laid in each case but needed by the first one, whose target cell must lose its tile when
        // the switch arrives.
        bench.Bench->ConfirmBlockPlacement(TileType::Block, {8, 5},
                                           {8, 5}); // the switch clears tiles under it
        bench.Driver.MouseDrag({4, 3}, c.To);
        if (c.Moves)
        {
            EXPECT_EQ(bench.At(c.To), moved) << c.Name;
            EXPECT_EQ(bench.At({4, 3}), nullptr) << c.Name;
            EXPECT_EQ(moved->Grid(), c.To) << c.Name;
            EXPECT_FALSE(bench.Bench->Registries().Tiles.contains(c.To)) << c.Name;
        }
        else
        {
            EXPECT_EQ(bench.At({4, 3}), moved) << c.Name;
            EXPECT_EQ(moved->Grid(), Vector2Int(4, 3)) << c.Name;
        }
        // A null Popup means that popups are not looked at in this test.
        if (c.Popup != nullptr)
        {
            ASSERT_FALSE(bench.Bench.Ui.Popups.empty()) << c.Name;
            EXPECT_EQ(bench.Bench.Ui.Popups.back(), c.Popup) << c.Name;
        }
        // Searching for both lines as one text checks that the permanent objects kept their cells
        // after moves aimed straight at them.
        EXPECT_NE(DumpRegistries(bench.Bench->Registries())
                      .find("object (0, 0) SpawnPoint\nobject (1, 0) GoalArea"),
                  std::string::npos)
            << c.Name;
    }
}

TEST(EditorSelectMode, RotationAppliesToTheSelectionAtOnce)
{
    SelectBench bench;
    bench.Hold({-4, 3}, 0.5f);
    ASSERT_EQ(bench.Bench->SelectedInteraction(), bench.At({-4, 3}));
    // Acts on the selected object, hence the long press first. Each turn takes 90 degrees off: 270
    // after the first, 180 after the second.
    bench.Bench->RotateSelect();
    EXPECT_EQ(std::get<WindmillLevelSave>(bench.At({-4, 3})->GetData()).Angle, 270.0f);
    bench.Bench->RotateSelect();
    EXPECT_EQ(std::get<WindmillLevelSave>(bench.At({-4, 3})->GetData()).Angle, 180.0f);
    // The next windmill placed gets the panel's last values.
    EXPECT_EQ(std::get<WindmillLevelSave>(*bench.Bench->PreviewRecord(InteractionType::Windmill)).Angle,
              180.0f);
    // Spawn point, goal area, switch and windmill: turning edits the object in place and adds
    // none.
    EXPECT_EQ(bench.Bench->Registries().Interactions.size(), 4u);
}

TEST(EditorSelectMode, APendingPlacementIsPlacedOnceAndThenIsTheSelection)
{
    SelectBench bench;
    bench.Bench->SetEditorMode(UserLevelEditorMode::Interaction);
    bench.Bench->SetInteractionType(InteractionType::SmallBoostPad);
    // A press on the switch held past the capture time while the pointer jumps off it offers a pending pad.
    auto& input = bench.Driver.Input();
    input.SetMousePresent(true);
    input.MoveMouse(bench.Driver.ScreenOf({4, 3}));
    bench.Driver.Frame();
    input.PressMouseButton(0);
    bench.Driver.Frame();
    input.MoveMouse(bench.Driver.ScreenOf({7, 3}));
    // One long frame brings both the jump to (7, 3) and the waiting time, after the press was
    // already seen on the switch in the frame before.
    bench.Driver.Frame(0.45f);
    ASSERT_TRUE(bench.Bench->IsPendingPlacement());
    input.ReleaseMouseButton(0);
    bench.Driver.Frame();
    // Counted while the pad is pending and so not yet in the registry. Two turns and a confirm
    // must then add exactly one object.
    const std::size_t before = bench.Bench->Registries().Interactions.size();
    bench.Bench->RotateSelect(); // places it, turned
    bench.Bench->RotateSelect(); // turns the same pad again
    bench.Bench->ConfirmInteractionPlacement();
    EXPECT_EQ(bench.Bench->Registries().Interactions.size(), before + 1);
    InteractionLevelPlacement* pad = bench.At({7, 3});
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(bench.Bench->SelectedInteraction(), pad);
    // Two turns of 90 degrees: the first one counts as well, although it also placed the pad.
    EXPECT_EQ(std::get<SmallBoostPadLevelSave>(pad->GetData()).Angle, 180.0f);
}

TEST(EditorSelectMode, ACheckpointDuplicatesRightAfterItsSourceInRaceOrder)
{
    SelectBench bench;
    // Race order is the order of placing, not of position: the registry would list x = -6 before x
    // = 2 on this row.
    InteractionLevelPlacement* first = bench.Place(InteractionType::CheckPoint, {2, 5});
    InteractionLevelPlacement* second = bench.Place(InteractionType::CheckPoint, {-6, 5});
    CheckPointLevelSave sized;
    sized.Grid = {2, 5};
    // A size set on the source alone, so that finding 9 in the copy proves its values came from
    // there.
    sized.CheckPointSize = 9;
    bench.Bench->SetPlacementData(*first, sized);
    bench.Bench->SelectInteraction(*first);
    bench.Bench->DuplicateInteraction();
    InteractionLevelPlacement* copy = bench.At({3, 5});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::get<CheckPointLevelSave>(copy->GetData()).CheckPointSize, 9);
    // The copy has to be inserted between the two; adding it at the end would give first, second,
    // copy.
    EXPECT_EQ(bench.Bench->Registries().CheckPoints,
              (std::vector<const InteractionLevelPlacement*>{first, copy, second}));
    bench.Bench->DuplicateInteraction(); // the cell to the right is taken now: nothing
    EXPECT_EQ(bench.Bench->Registries().CheckPoints.size(), 3u);
    // The selection stays on the source, which is why the second attempt aimed at (3, 5) again and
    // found it taken.
    EXPECT_EQ(bench.Bench->SelectedInteraction(), first);
}

} // namespace
