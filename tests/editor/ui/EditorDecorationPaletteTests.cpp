/*
 * Follows a theme's decorations from the editor controller to the palette in the HUD. Setting the
 * theme makes the controller report its decoration slots to a recording UI, which hands them on to
 * the palette, and the palette leaves out what its flag table marks as hidden. The test then reads
 * the first page slot by slot and compares the IDs with the theme's own order.
 */
#include "editor/ui/EditorDecorationPalette.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

// The controller's decoration palette handed on to the HUD's, as the screen hands it.
class DecorationPaletteEditorUI : public Tests::Editor::RecordingEditorUI
{
public:
    explicit DecorationPaletteEditorUI(EditorDecorationPalette& palette) : _palette(palette) {}

    void SetDecorationSlotData(std::span<const DecorationSlotData> slots) override
    {
        // The base class still records the slots, so the bench's view of the calls stays complete.
        RecordingEditorUI::SetDecorationSlotData(slots);
        _palette.SetEntries(slots);
    }

private:
    // Not owned: the palette has to outlive this UI, so the test declares it first.
    EditorDecorationPalette& _palette;
};

TEST(DecorationPaletteControllerTest, AThemesDecorationsAreOfferedAtOnceWithoutTheHiddenOnes)
{
    const std::shared_ptr<const UserThemeData> theme = Tests::Editor::ShippedTheme("Meadow");
    // The first two entries are read by index below, so the theme must have them.
    ASSERT_GE(theme->DecorationData.size(), 2U);
    const std::int32_t hidden = theme->DecorationData[0].ID;
    const std::int32_t raceOnly = theme->DecorationData[1].ID;
    // Of the two flagged entries only the hidden one is expected to be missing. The time-attack
    // one has to be offered, although the test sets no game mode.
    EditorDecorationPalette palette(
        {{hidden, LevelEditorObjectFlag::Hidden}, {raceOnly, LevelEditorObjectFlag::TimeAttack}});
    DecorationPaletteEditorUI ui(palette);
    const Tests::Editor::EditorTestBench bench;
    // The bench lends only its configuration. This controller is a separate one, because it has to
    // report to the UI made here.
    UserLevelEditorController controller(bench.Config, Tests::Editor::EditorTestBench::BenchSettings(), &ui);

    controller.SetTheme(theme);

    std::vector<std::int32_t> expected;
    for (const DecorationData& entry : theme->DecorationData)
    {
        if (entry.ID != hidden)
        {
            expected.push_back(entry.ID);
        }
    }
    std::vector<std::int32_t> offered;
    // Only one page is read, so the comparison also needs the theme's visible decorations to fit
    // on it. Slots without an entry are skipped.
    for (std::int32_t slot = 0; slot < EditorDecorationPalette::DecorationCountPerPage; ++slot)
    {
        if (const std::optional<DecorationSlotData> shown = palette.Slot(slot))
        {
            offered.push_back(shown->ID);
        }
    }
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(palette.Pager().Page(), 0);
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
