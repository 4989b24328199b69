/*
 * Tests linking a windmill to a trigger area in the trigger tool. A tap inside an area just sets a
 * marker, and the confirm writes the link into the windmill's record, so both are checked apart.
 * The receiver has to be selected before the tool is entered.
 */
#include "tests/support/editor/EditorPointerDriver.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Platform::Vector2Int;
using Vantrel::Tests::Editor::EditorPointerDriver;
using Vantrel::Tests::Editor::EditorTestBench;

// A new level with a windmill at (-4, 3), a switch at (-8, 3), a 3 x 2 trigger area of id 3 at (4, 3) and a
// one-cell one of id 5 at (10, 3); the receiver chosen is selected and the trigger tool entered.
struct TriggerBench
{
    Vantrel::Platform::Engine Engine;
    EditorTestBench Bench;
    EditorPointerDriver Driver{Engine, *Bench};

    explicit TriggerBench(InteractionType receiver)
    {
        Bench->StartNewLevel();
        Place(WindmillLevelSave{}, {-4, 3});
        Place(SwitchLevelSave{}, {-8, 3});
        TriggerAreaLevelSave wide;
        wide.TriggerID = 3;
        wide.Width = 3;
        wide.Height = 2;
        Place(wide, {4, 3});
        TriggerAreaLevelSave small;
        small.TriggerID = 5;
        Place(small, {10, 3});
        Bench->SelectInteraction(
            *At(receiver == InteractionType::Windmill ? Vector2Int{-4, 3} : Vector2Int{-8, 3}));
        Bench->SetEditorMode(UserLevelEditorMode::Trigger);
    }
    // Takes the kind from the record type and the record by value, so setting Grid leaves the
    // caller's copy alone.
    template <class Record> void Place(Record record, Vector2Int cell)
    {
        record.Grid = cell;
        InteractionLevelPlacement* placement = Bench->CreateInteractionPlacement(Record::Kind, cell);
        Bench->SetPlacementData(*placement, record);
    }
    // Throws when no object is anchored at the cell, so a wrong cell stops the test at once.
    InteractionLevelPlacement* At(Vector2Int cell) const
    {
        return Bench.Controller->Registries().Interactions.at(cell).LevelPlacement.get();
    }
    WindmillLevelSave Windmill() const { return std::get<WindmillLevelSave>(At({-4, 3})->GetData()); }
};

TEST(EditorTriggerMode, ATouchInsideATriggerAreaLinksTheSelectedWindmillOnConfirm)
{
    struct Case
    {
        const char* Name;
        InteractionType Receiver;
        Vector2Int Tap;
        bool Linked;
        int TriggerID;
        // The anchor of the area that was hit, not the cell tapped.
        std::optional<Vector2Int> Marker;
    };
    // The area at (4, 3) is 3 x 2 and covers x 4 to 6 and y 3 to 4, so (6, 4) is its last cell and
    // (7, 3) is outside. Unlinked cases expect 1, the ID a default windmill record carries.
    const Case cases[] = {
        {"the area's anchor", InteractionType::Windmill, {4, 3}, true, 3, Vector2Int{4, 3}},
        {"the area's far cell", InteractionType::Windmill, {6, 4}, true, 3, Vector2Int{4, 3}},
        {"the other area", InteractionType::Windmill, {10, 3}, true, 5, Vector2Int{10, 3}},
        {"just beyond the area", InteractionType::Windmill, {7, 3}, false, 1, std::nullopt},
        {"a receiver that is no windmill", InteractionType::Switch, {4, 3}, false, 1, std::nullopt},
    };
    for (const auto& c : cases)
    {
        TriggerBench bench(c.Receiver);
        bench.Driver.MouseTap(c.Tap);
        EXPECT_EQ(bench.Bench->TriggerMarker(), c.Marker) << c.Name;
        EXPECT_FALSE(bench.Windmill().IsTriggerAction) << c.Name; // not before the confirm
        bench.Bench->ConfirmInteractionPlacement();
        EXPECT_EQ(bench.Windmill().IsTriggerAction, c.Linked) << c.Name;
        EXPECT_EQ(bench.Windmill().TriggerID, c.TriggerID) << c.Name;
    }
}

TEST(EditorTriggerMode, ClearingTheTriggerUnlinksTheWindmillOnConfirm)
{
    TriggerBench bench(InteractionType::Windmill);
    // Links the windmill first, so there is a link to remove.
    bench.Driver.MouseTap({10, 3});
    bench.Bench->ConfirmInteractionPlacement();
    ASSERT_TRUE(bench.Windmill().IsTriggerAction);
    bench.Bench->ClearSelectedReceiverTrigger();
    // The marker goes at once, but the record waits for the confirm. The ID then becomes 0, unlike
    // the 1 of a windmill that was never linked.
    EXPECT_EQ(bench.Bench->TriggerMarker(), std::nullopt);
    bench.Bench->ConfirmInteractionPlacement();
    EXPECT_FALSE(bench.Windmill().IsTriggerAction);
    EXPECT_EQ(bench.Windmill().TriggerID, 0);
}

} // namespace
