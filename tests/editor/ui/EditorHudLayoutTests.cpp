/*
 * Checks three pieces of HUD layout logic with plain values and no scene: which palette is open,
 * which root panels a mode shows, and to which side of a selection its panel and button open. The
 * palette switch keeps state, so one test walks a single instance through a list of presses, each
 * building on the one before. The other two are lookups through For functions, tested with tables
 * whose rows hold the input and the full expected result.
 */
#include "editor/ui/EditorModePanels.h"
#include "editor/ui/EditorPanelSwitch.h"
#include "editor/ui/SelectionPanelSides.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using Panel = EditorHudPanel;

// A press on a palette or selector button, or a choice in one (which only closes it), and the state after it.
struct PanelPress
{
    Panel Target;
    bool Choice;
    // Empty when no panel is open, which is also the only state in which the counters are
    // expected.
    std::optional<Panel> OpenAfter;
};

TEST(EditorPanelSwitchTest, KeepsAtMostOnePanelOpenAndTheCountersWhileNone)
{
    // The order of the presses matters: the third one closes Objects only because the second
    // opened it, and the choice in Blocks finds Theme open from the press before.
    const std::vector<PanelPress> presses{
        {Panel::Blocks, false, Panel::Blocks},
        {Panel::Objects, false, Panel::Objects}, // another palette closes the open one
        {Panel::Objects, false, std::nullopt},   // its own button closes it
        {Panel::Theme, false, Panel::Theme},
        {Panel::Blocks, true, Panel::Theme},   // a choice in a closed palette leaves the open one
        {Panel::Theme, true, std::nullopt},    // a choice closes its palette
        {Panel::GameMode, true, std::nullopt}, // and never opens one
        {Panel::Decorations, false, Panel::Decorations},
        {Panel::GameMode, false, Panel::GameMode},
    };
    EditorPanelSwitch panels;
    // A new switch starts with nothing open; the presses below count on that start, so the test
    // stops here if it fails.
    ASSERT_TRUE(panels.AreCountersShown());
    for (std::size_t i = 0; i < presses.size(); ++i)
    {
        const PanelPress& press = presses[i];
        if (press.Choice)
        {
            panels.Close(press.Target);
        }
        else
        {
            panels.Toggle(press.Target);
        }
        EXPECT_EQ(panels.Open(), press.OpenAfter) << "press " << i;
        EXPECT_EQ(panels.AreCountersShown(), !press.OpenAfter.has_value()) << "press " << i;
        // Asks about each panel by itself, so a second panel left open fails even when Open()
        // names the right one.
        for (const Panel panel :
             {Panel::Blocks, Panel::Objects, Panel::Decorations, Panel::GameMode, Panel::Theme})
        {
            // An empty optional equals no panel, so after a closing press all five must report
            // closed.
            EXPECT_EQ(panels.IsOpen(panel), press.OpenAfter == panel) << "press " << i;
        }
    }
}

struct ModePanelsCase
{
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Name;
    UserLevelEditorMode Mode;
    EditorModePanels Panels;
};

// GoogleTest finds this overload by argument type; without it a failing case would be printed as
// raw bytes.
void PrintTo(const ModePanelsCase& param, std::ostream* out)
{
    *out << param.Name;
}

class EditorModePanelsTest : public testing::TestWithParam<ModePanelsCase>
{
};

TEST_P(EditorModePanelsTest, ShowsTheRootsOfTheMode)
{
    // Compares the whole struct, so a mode that shows one root too many fails just like one that
    // shows too few.
    EXPECT_EQ(EditorModePanels::For(GetParam().Mode), GetParam().Panels);
}

// Fields: editor panel, path panel, trigger panel, property panel, eraser cursor, panels changed.
INSTANTIATE_TEST_SUITE_P(
    Modes, EditorModePanelsTest,
    testing::Values(
        ModePanelsCase{"Select", UserLevelEditorMode::Select, {true, false, false, true, false, true}},
        ModePanelsCase{"Eraser", UserLevelEditorMode::Eraser, {true, false, false, true, true, true}},
        ModePanelsCase{"Tile", UserLevelEditorMode::Tile, {true, false, false, true, false, true}},
        ModePanelsCase{
            "Interaction", UserLevelEditorMode::Interaction, {true, false, false, true, false, true}},
        ModePanelsCase{
            "Decoration", UserLevelEditorMode::Decoration, {true, false, false, false, false, true}},
        ModePanelsCase{"Path", UserLevelEditorMode::Path, {false, true, false, false, false, true}},
        ModePanelsCase{"Trigger", UserLevelEditorMode::Trigger, {false, false, true, false, false, true}},
        ModePanelsCase{
            "Unknown", static_cast<UserLevelEditorMode>(42), {true, false, false, true, false, false}}),
    [](const testing::TestParamInfo<ModePanelsCase>& info) { return info.param.Name; });

// A selection given by two opposite corners, in either order, and the sides expected for it.
struct SidesCase
{
    const char* Name;
    Platform::Vector2 Start;
    Platform::Vector2 End;
    SelectionPanelSides::Horizontal PropertyPanel;
    SelectionPanelSides::Vertical RotateButton;
};

void PrintTo(const SidesCase& param, std::ostream* out)
{
    *out << param.Name;
}

class SelectionPanelSidesTest : public testing::TestWithParam<SidesCase>
{
};

TEST_P(SelectionPanelSidesTest, OpensTowardsTheScreenMiddle)
{
    const SidesCase& c = GetParam();
    // Both sides come from one call, but each follows its own axis: the panel goes by x, the
    // button by y.
    const SelectionPanelSides sides = SelectionPanelSides::For(c.Start, c.End);
    EXPECT_EQ(sides.PropertyPanel, c.PropertyPanel);
    EXPECT_EQ(sides.RotateButton, c.RotateButton);
}

using H = SelectionPanelSides::Horizontal;
using V = SelectionPanelSides::Vertical;

// LowerLeft has its middle at (-350, -250), left of and below the centre, so the panel opens right
// and the button up. MiddleRightOfCentre has its middle at (100, -20), which gives left and up
// although its start corner is left of the centre. A middle at exactly (0, 0) counts as right and
// upper, giving left and down.
INSTANTIATE_TEST_SUITE_P(
    Halves, SelectionPanelSidesTest,
    testing::Values(SidesCase{"LowerLeft", {-400.0F, -300.0F}, {-300.0F, -200.0F}, H::Right, V::Up},
                    SidesCase{"UpperRight", {300.0F, 200.0F}, {400.0F, 300.0F}, H::Left, V::Down},
                    SidesCase{"UpperLeft", {-500.0F, 100.0F}, {-420.0F, 180.0F}, H::Right, V::Down},
                    SidesCase{"LowerRight", {420.0F, -180.0F}, {500.0F, -100.0F}, H::Left, V::Up},
                    // The middle decides, not the start corner: a wide selection starting left of the centre.
                    SidesCase{"MiddleRightOfCentre", {-100.0F, -50.0F}, {300.0F, 10.0F}, H::Left, V::Up},
                    SidesCase{"CornersGivenReversed", {300.0F, 10.0F}, {-100.0F, -50.0F}, H::Left, V::Up},
                    SidesCase{"CentredExactly", {-50.0F, -20.0F}, {50.0F, 20.0F}, H::Left, V::Down}),
    [](const testing::TestParamInfo<SidesCase>& info) { return info.param.Name; });

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
