// The editor HUD driven through the UI layer's events: its tool buttons and palettes reach the controller,
// what the controller reports shows on it, and its selectors and panels keep their rules on screen.
#include "editor/ui/ObjectSelectButtonSlot.h"
#include "platform/engine/math/Rect.h"
#include "tests/editor/ui/EditorHudFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using HudTesting::EditorHudFixture;

// Puts short names on the fixture's driver. The tests act by clicking paths or by calling the
// fixture's controller and hud directly, then read the result from the other side.
class EditorHudTest : public EditorHudFixture
{
protected:
    bool Shown(const std::string& path) const { return driver->Shown(path); }
    void Click(const std::string& path) { driver->Click(path); }

    // Walks the slots under the root and keeps those active in the hierarchy, so a slot under a
    // closed panel does not count. The search order is kept, because a test compares the result
    // with a page of the palette entry by entry.
    std::vector<InteractionType> ShownObjectTypes() const
    {
        std::vector<InteractionType> types;
        for (ObjectSelectButtonSlot* slot : root->GetComponentsInChildren<ObjectSelectButtonSlot>(true))
        {
            if (slot->gameObject().ActiveInHierarchy())
            {
                types.push_back(slot->Type());
            }
        }
        return types;
    }
};

TEST_F(EditorHudTest, ToolButtonsSwitchTheControllersToolsAndPlayMode)
{
    Click("EditorPanel/Eraser");
    EXPECT_EQ(controller->EditorMode(), UserLevelEditorMode::Eraser);
    Click("EditorPanel/Select");
    EXPECT_EQ(controller->EditorMode(), UserLevelEditorMode::Select);

    // Play mode swaps the two panels as a pair: the tool panel goes while the in-game one shows,
    // and the in-game panel's Editor button reverses both.
    Click("EditorPanel/Play");
    EXPECT_EQ(controller->PlayMode(), UserEditorPlayMode::Game);
    EXPECT_FALSE(Shown("EditorPanel"));
    EXPECT_TRUE(Shown("InGamePanel"));
    Click("InGamePanel/Editor");
    EXPECT_EQ(controller->PlayMode(), UserEditorPlayMode::Editor);
    EXPECT_TRUE(Shown("EditorPanel/Select"));
    EXPECT_FALSE(Shown("InGamePanel"));
}

// LimitPanel holds the counters. It gives way as soon as a palette opens and returns when the last
// one closes, whether by the Close button or by a choice. Opening a second palette closes the
// first without a click on its Close button.
TEST_F(EditorHudTest, OnePaletteIsOpenAtATimeAndTheCountersShowWhileNoneIs)
{
    EXPECT_TRUE(Shown("LimitPanel"));
    Click("EditorPanel/Objects");
    EXPECT_TRUE(Shown("ObjectsPanel"));
    EXPECT_FALSE(Shown("LimitPanel"));
    Click("EditorPanel/Blocks");
    EXPECT_TRUE(Shown("BlocksPanel"));
    EXPECT_FALSE(Shown("ObjectsPanel"));
    Click("BlocksPanel/Close");
    EXPECT_FALSE(Shown("BlocksPanel"));
    EXPECT_TRUE(Shown("LimitPanel"));

    // Choosing a block kind picks the block tool and closes the palette.
    Click("EditorPanel/Blocks");
    Click("BlocksPanel/Ramp");
    EXPECT_EQ(controller->EditorMode(), UserLevelEditorMode::Tile);
    EXPECT_FALSE(Shown("BlocksPanel"));
    EXPECT_TRUE(Shown("LimitPanel"));
}

TEST_F(EditorHudTest, TheObjectPaletteShowsTheModesEntriesSixAPageAndChoosesTheKindTapped)
{
    const std::vector<ObjectSlotData>& offered = hud->ObjectPalette().Offered();
    // Stops the test here if there is no seventh entry, since the code below reads offered[6] and
    // expects a second page.
    ASSERT_GT(offered.size(), 6u) << "the theme needs more than a page of objects";
    for (const ObjectSlotData& entry : offered)
    {
        EXPECT_NE(entry.Type, InteractionType::SpawnPoint); // flagged as offered nowhere
        EXPECT_NE(entry.Type, InteractionType::GoalArea);
    }
    Click("EditorPanel/Objects");
    std::vector<InteractionType> firstPage;
    // With six slots a page, entries 0 to 5 fill the first page and offered[6] leads the second.
    // The first page therefore has no Prev button, and one click on Next must bring offered[6] to
    // the front.
    for (std::size_t i = 0; i < 6; ++i)
    {
        firstPage.push_back(offered[i].Type);
    }
    EXPECT_EQ(ShownObjectTypes(), firstPage);
    EXPECT_FALSE(Shown("ObjectsPanel/Prev"));
    EXPECT_TRUE(Shown("ObjectsPanel/Next"));
    Click("ObjectsPanel/Next");
    EXPECT_TRUE(Shown("ObjectsPanel/Prev"));
    EXPECT_EQ(ShownObjectTypes().front(), offered[6].Type);

    // Copied before the click because offered is a reference to the palette's own list, not a
    // snapshot.
    const InteractionType chosen = offered[6].Type;
    // The path carries no index, so the expected kind depends on the driver finding the first slot
    // of the page under this name.
    Click("ObjectsPanel/Slots/ObjectSelectButtonSlot(Clone)");
    EXPECT_EQ(controller->EditorMode(), UserLevelEditorMode::Interaction);
    EXPECT_EQ(controller->InteractionKind(), chosen);
    EXPECT_FALSE(Shown("ObjectsPanel"));
}

TEST_F(EditorHudTest, AnotherGameModeWaitsForConfirmationAndThenResetsTheRaceObjects)
{
    InteractionLevelPlacement* checkpoint =
        controller->CreateInteractionPlacement(InteractionType::CheckPoint, {3, 2});
    ASSERT_NE(checkpoint, nullptr);
    // The preview record supplies a full set of values for a checkpoint. Only its cell is
    // replaced, through std::visit because the record is a variant, so that it matches the cell of
    // the placement.
    AnyLevelSave values = *controller->PreviewRecord(InteractionType::CheckPoint);
    std::visit([](auto& r) { r.Grid = {3, 2}; }, values);
    controller->SetPlacementData(*checkpoint, values);
    // Proves that the checkpoint is registered before the mode changes. Without this, the empty
    // registry expected after the confirmation would show nothing.
    ASSERT_EQ(controller->Registries().CheckPoints.size(), 1u);
    EXPECT_TRUE(Shown("GameModePanel/TimeAttack/Outline") || !Shown("GameModePanel"));

    Click("EditorPanel/GameMode");
    EXPECT_TRUE(Shown("GameModePanel/TimeAttack/Outline"));
    Click("GameModePanel/TimeAttack"); // the level's own mode asks nothing
    EXPECT_FALSE(Shown("GameModeChangePopup"));
    Click("GameModePanel/BattleRoyale");
    EXPECT_TRUE(Shown("GameModeChangePopup"));
    // The pick alone changes nothing in the controller: the mode stays TimeAttack while the popup
    // waits, and only Confirm switches it, clears the checkpoints and closes both panels.
    EXPECT_EQ(controller->GameMode(), UserEditorGameMode::TimeAttack);
    Click("GameModeChangePopup/Panel/Confirm");

    EXPECT_EQ(controller->GameMode(), UserEditorGameMode::BattleRoyale);
    EXPECT_TRUE(controller->Registries().CheckPoints.empty());
    EXPECT_FALSE(Shown("GameModeChangePopup"));
    EXPECT_FALSE(Shown("GameModePanel"));
    EXPECT_EQ(driver->Text("EditorPanel/GameMode/ModeName"), "Battle Royale");
    // The palette is asked again after the change, since what it offers depends on the game mode.
    for (const ObjectSlotData& entry : hud->ObjectPalette().Offered())
    {
        EXPECT_NE(entry.Type, InteractionType::CheckPoint); // offered in time attack only
    }
    Click("EditorPanel/GameMode");
    EXPECT_TRUE(Shown("GameModePanel/BattleRoyale/Outline"));
    EXPECT_FALSE(Shown("GameModePanel/TimeAttack/Outline"));
}

TEST_F(EditorHudTest, EachEditorModeShowsItsRootsAndTheModePanelsLeaveThroughTheirButtons)
{
    // The mode is set on the controller rather than by a button, so a frame is stepped before the
    // panels are read. Decoration keeps the tool panel, while Trigger and Path put their own panel
    // in its place.
    controller->SetEditorMode(UserLevelEditorMode::Decoration);
    Step();
    EXPECT_TRUE(Shown("EditorPanel"));
    EXPECT_FALSE(Shown("InteractionDetailPanel"));
    controller->SetEditorMode(UserLevelEditorMode::Trigger);
    Step();
    EXPECT_FALSE(Shown("EditorPanel"));
    EXPECT_TRUE(Shown("TriggerModePanel"));
    controller->SetEditorMode(UserLevelEditorMode::Path);
    Step();
    EXPECT_TRUE(Shown("PathModePanel"));
    EXPECT_FALSE(Shown("TriggerModePanel"));
    // The path panel has modes of its own within Path mode: Select offers Delete and Move for a
    // node, Create offers Confirm and takes Delete away.
    hud->SetPathEditorMode(PathEditorMode::Select);
    Step();
    EXPECT_TRUE(Shown("PathModePanel/NodePanel/Delete"));
    EXPECT_TRUE(Shown("PathModePanel/NodePanel/Move"));
    hud->SetPathEditorMode(PathEditorMode::Create);
    Step();
    EXPECT_TRUE(Shown("PathModePanel/NodePanel/Confirm"));
    EXPECT_FALSE(Shown("PathModePanel/NodePanel/Delete"));
    Click("PathModePanel/Exit");
    // Only leaving Path mode is checked, not which mode follows.
    EXPECT_NE(controller->EditorMode(), UserLevelEditorMode::Path);
    EXPECT_TRUE(Shown("EditorPanel"));
}

// Both popups are raised in the same frame to show that they can be up together, and each is then
// closed by its own button.
TEST_F(EditorHudTest, TheControllersRefusalsShowTheirPopupsUntilDismissed)
{
    hud->ShowPopupWarningLimit();
    hud->ShowPopupRangeLimit();
    Step();
    EXPECT_TRUE(Shown("LimitWarningPopup"));
    EXPECT_TRUE(Shown("LimitRangePopup"));
    Click("LimitRangePopup/Panel/Close");
    EXPECT_FALSE(Shown("LimitRangePopup"));
    Click("LimitWarningPopup/Panel/Close");
    EXPECT_FALSE(Shown("LimitWarningPopup"));
}

TEST_F(EditorHudTest, ThePropertyPanelOpensTowardsTheScreensMiddleBesideTheSelection)
{
    // Screen corners are turned into world positions because the selection rectangle is given in
    // world units. This one starts one unit in from the corner, leaving room only to the right and
    // above, so the property panel goes right and the Rotate control up.
    const Platform::Vector3 pivot = controller->Camera().ScreenToWorld({0.0f, 0.0f, 0.0f});
    // A selection near the lower-left corner of the screen.
    hud->SetSelectPanel(Platform::Rect(pivot.x + 1.0f, pivot.y + 1.0f, 2.0f, 2.0f));
    Step();
    EXPECT_TRUE(hud->GetSelectPanelActive());
    // The panel's parent is compared because one detail panel is moved between the side anchors.
    EXPECT_EQ(hud->DetailPanel()->transform().Parent(),
              root->transform().Find("SelectPanel/ControlPanelRight"));
    EXPECT_NE(root->transform().Find("SelectPanel/ControlPanelUp/Rotate"), nullptr);

    const Platform::Vector3 top = controller->Camera().ScreenToWorld(
        {controller->Camera().ScreenSize().x, controller->Camera().ScreenSize().y, 0.0f});
    // Starting 3 units before the corner with a size of 2 leaves the same one-unit margin at the
    // upper right, so both choices flip to left and down.
    hud->SetSelectPanel(Platform::Rect(top.x - 3.0f, top.y - 3.0f, 2.0f, 2.0f));
    Step();
    EXPECT_EQ(hud->DetailPanel()->transform().Parent(),
              root->transform().Find("SelectPanel/ControlPanelLeft"));
    EXPECT_NE(root->transform().Find("SelectPanel/ControlPanelDown/Rotate"), nullptr);

    Click("SelectPanel/Cancel");
    EXPECT_FALSE(hud->GetSelectPanelActive());
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
