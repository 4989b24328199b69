/*
 * Runs the object palette behind a real editor controller and a shipped theme, to check what it
 * offers and how it pages after theme and mode changes. The controller reports to a HUD double,
 * which passes the theme's entries and the game mode on to the palette; the tests then read the
 * palette directly. Expected lists are built from the theme itself, minus the kinds that the
 * fixture flags, so they follow the theme's own order and size.
 */
#include "editor/ui/EditorObjectPalette.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

// The controller's HUD reports handed on to the object palette, as the screen hands them.
class PaletteEditorUI : public Tests::Editor::RecordingEditorUI
{
public:
    // Keeps a reference, so the palette must outlive this object.
    explicit PaletteEditorUI(EditorObjectPalette& palette) : _palette(palette) {}

    void SetObjectSlotData(std::span<const ObjectSlotData> slots) override
    {
        // The base still records the report, so this double can stand in wherever the recording
        // one is used.
        RecordingEditorUI::SetObjectSlotData(slots);
        _palette.SetEntries(slots);
    }
    // The mode goes to the palette alone; the base is not called.
    void OnSetGameMode(UserEditorGameMode mode) override { _palette.SetGameMode(mode); }

private:
    EditorObjectPalette& _palette;
};

class ObjectPaletteControllerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        theme = Tests::Editor::ShippedTheme("Meadow");
        // With eight kinds that each appear once, dropping the hidden one leaves seven, enough for
        // a second page of the six-slot palette in the race mode.
        ASSERT_GE(theme->InteractionData.size(), 8U) << "the theme needs more than a page of objects";
        // The flagged kinds are taken from the theme, so the flags are sure to hit entries that it
        // offers.
        raceOnly = theme->InteractionData[1].Type;
        hidden = theme->InteractionData[2].Type;
        // The order of creation matters: the HUD refers to the palette and the controller points
        // to the HUD.
        palette = std::make_unique<EditorObjectPalette>(EditorPaletteFilter::ObjectFlags{
            {raceOnly, LevelEditorObjectFlag::TimeAttack}, {hidden, LevelEditorObjectFlag::Hidden}});
        ui = std::make_unique<PaletteEditorUI>(*palette);
        // The bench's limits and scene, with a HUD that feeds the palette.
        const Tests::Editor::EditorTestBench bench;
        // Copied into the fixture because the bench is gone when SetUp returns.
        config = bench.Config;
        controller = std::make_unique<UserLevelEditorController>(
            config, Tests::Editor::EditorTestBench::BenchSettings(), ui.get());
        // Set last, once the HUD is connected, so that the theme's entries can reach the palette.
        controller->SetTheme(theme);
    }

    // The theme's kinds in order, without the ones left out.
    std::vector<InteractionType> ThemeTypesWithout(std::vector<InteractionType> leftOut) const
    {
        std::vector<InteractionType> types;
        for (const InteractionData& entry : theme->InteractionData)
        {
            if (std::find(leftOut.begin(), leftOut.end(), entry.Type) == leftOut.end())
            {
                types.push_back(entry.Type);
            }
        }
        return types;
    }

    // Reads the whole offered list, not just the page on show.
    static std::vector<InteractionType> OfferedTypes(const EditorObjectPalette& shown)
    {
        std::vector<InteractionType> types;
        for (const ObjectSlotData& slot : shown.Offered())
        {
            types.push_back(slot.Type);
        }
        return types;
    }

    // Members are destroyed in reverse order, so the controller goes before the HUD it points to,
    // and the HUD before the palette.
    std::shared_ptr<const UserThemeData> theme;
    InteractionType raceOnly{};
    InteractionType hidden{};
    std::unique_ptr<EditorObjectPalette> palette;
    std::unique_ptr<PaletteEditorUI> ui;
    EditorConfig config;
    std::unique_ptr<UserLevelEditorController> controller;
};

TEST_F(ObjectPaletteControllerTest, EachGameModeOffersItsEntriesFromTheFirstPage)
{
    for (const UserEditorGameMode mode :
         {UserEditorGameMode::TimeAttack, UserEditorGameMode::BattleRoyale, UserEditorGameMode::FallingSkies})
    {
        // Leaves the first page where there is another, so the check for page 0 below shows that
        // setting the mode goes back to the start.
        palette->Next();
        controller->SetGameMode(mode);

        // The hidden kind is missing in all three modes, the race kind in the two others only.
        const std::vector<InteractionType> expected = mode == UserEditorGameMode::TimeAttack
                                                          ? ThemeTypesWithout({hidden})
                                                          : ThemeTypesWithout({hidden, raceOnly});
        EXPECT_EQ(OfferedTypes(*palette), expected) << "game mode " << static_cast<int>(mode);
        EXPECT_EQ(palette->Pager().Page(), 0);
        const auto count = static_cast<std::int32_t>(expected.size());
        // Rounds up to full pages of six and counts from zero: 6 entries give last page 0, 7 give
        // 1 and 13 give 2.
        EXPECT_EQ(palette->Pager().LastPage(), (count + 5) / 6 - 1);
        ASSERT_TRUE(palette->Slot(0).has_value());
        EXPECT_EQ(palette->Slot(0)->Type, expected.front());
    }
}

TEST_F(ObjectPaletteControllerTest, ANewThemeShowsTheKeptListUntilTheGameModeIsSetAgain)
{
    controller->SetGameMode(UserEditorGameMode::BattleRoyale);
    const std::vector<InteractionType> battle = OfferedTypes(*palette);
    palette->Next();

    // The theme is set again without a mode change, so the list must stay as it was while the page
    // returns to the first.
    controller->SetTheme(theme);

    EXPECT_EQ(OfferedTypes(*palette), battle);
    EXPECT_EQ(palette->Pager().Page(), 0);
    // Setting the mode filters the entries anew, which brings the race kind back.
    controller->SetGameMode(UserEditorGameMode::TimeAttack);
    EXPECT_EQ(OfferedTypes(*palette), ThemeTypesWithout({hidden}));
}

TEST_F(ObjectPaletteControllerTest, LastPageShowsTheRestAndHidesTheOtherSlots)
{
    controller->SetGameMode(UserEditorGameMode::TimeAttack);
    const std::vector<InteractionType> offered = OfferedTypes(*palette);
    for (std::int32_t page = 0; page < palette->Pager().LastPage(); ++page)
    {
        palette->Next();
    }
    // Index of the last page's first entry. The literal 6 must match ObjectCountPerPage, or the
    // slots below would be compared with the wrong entries.
    const auto first = static_cast<std::size_t>(palette->Pager().LastPage() * 6);
    for (std::int32_t slot = 0; slot < EditorObjectPalette::ObjectCountPerPage; ++slot)
    {
        const std::size_t entry = first + static_cast<std::size_t>(slot);
        // With 13 offered entries, first is 12: slot 0 shows entry 12 and slots 1 to 5 are empty.
        if (entry < offered.size())
        {
            ASSERT_TRUE(palette->Slot(slot).has_value()) << "slot " << slot;
            EXPECT_EQ(palette->Slot(slot)->Type, offered[entry]) << "slot " << slot;
        }
        else
        {
            EXPECT_FALSE(palette->Slot(slot).has_value()) << "slot " << slot;
        }
    }
    EXPECT_FALSE(palette->Pager().IsNextShown());
    // The previous button is expected only if there is an earlier page, so this also holds for a
    // theme that fits on one.
    EXPECT_EQ(palette->Pager().IsPreviousShown(), palette->Pager().LastPage() > 0);
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
