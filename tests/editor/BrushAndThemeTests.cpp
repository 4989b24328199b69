/*
 * Checks how a brush turns a cell's neighbour pattern into a style, and how the editor accepts or
 * refuses a whole theme. The brush tests query small hand-made pattern lists and then the shipped
 * Meadow theme. The theme tests start from the shipped JSON documents, damage them or take them as
 * they are, and pass them through UserThemeData::FromJson to SetTheme. A refused theme must leave
 * the editor's theme, level and HUD palettes alone, while an accepted one replaces all three and
 * empties the level.
 */
#include "editor/brush/BrushPatternList.h"
#include "editor/brush/UserClimbBrush.h"
#include "editor/brush/UserTileBrush.h"
#include "tests/support/editor/EditorRegistryDump.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Engine::TileBlockType;
using Vantrel::Tests::Editor::DumpRegistries;
using Vantrel::Tests::Editor::EditorTestBench;
using Vantrel::Tests::Editor::ShippedTheme;
using Vantrel::Tests::Editor::ShippedThemeDocument;

UserBrush BrushWithTiles(std::vector<UserBrushPattern> tiles, int styles = 6)
{
    UserBrush brush;
    // The default of six styles makes ids 0 to 5 valid, so the id 9 used below lies outside the
    // list.
    brush.UserBrushStyles.resize(static_cast<std::size_t>(styles));
    brush.PatternLists["TilesByPatterns"] = std::move(tiles);
    return brush;
}

TEST(EditorBrushes, TheEntryMatchingMostNeighboursWinsAndTheEarlierOnATie)
{
    struct Case
    {
        const char* Name;
        std::vector<UserBrushPattern> List;
        std::int32_t CellPattern;
        std::optional<std::int32_t> Style;
    };
    // An entry fits when every bit it asks for is set in the cell's pattern; among those that fit,
    // the one with the most bits wins. For the cell 1 | 16, the entries 0, 1 and 1 | 16 fit with
    // none, one and two bits, so style 2 is chosen, while 1 | 16 | 256 asks for a bit the cell
    // lacks. Extra bits in the cell do no harm: 1 | 4 still takes the entry for 1. The id is
    // checked against the styles only after the match, giving no style instead of a wrong index.
    const Case cases[] = {
        {"two matched beat one and none; one asking for a missing neighbour is skipped",
         {{0, 0}, {1, 1}, {1 | 16, 2}, {1 | 16 | 256, 3}},
         1 | 16,
         2},
        {"a tie keeps the earlier entry", {{16, 4}, {1, 5}}, 1 | 16, 4},
        {"no neighbour takes the empty pattern", {{1, 1}, {0, 3}, {16, 2}}, 0, 3},
        {"two entries of one pattern: the first one's style", {{0, 0}, {1, 4}, {1, 5}}, 1 | 4, 4},
        {"nothing fits and no empty entry: no style", {{1, 1}}, 256, std::nullopt},
        {"an id outside the styles: no style", {{0, 9}}, 0, std::nullopt},
        {"ramp bits are never set by the editor, so such an entry never fits",
         {{0, 0}, {2, 1}},
         1 | 4 | 16,
         0},
    };
    for (const auto& c : cases)
    {
        const UserBrush brush = BrushWithTiles(c.List);
        EXPECT_EQ(UserTileBrush(brush).GetMatchedStyleIndex(TileBlockType::Block, c.CellPattern), c.Style)
            << c.Name;
    }
    UserBrush climbs;
    climbs.UserBrushStyles.resize(2);
    climbs.PatternLists["LeftClimbsByPatterns"] = {{0, 0}};
    // The empty pattern in the left list would fit here, but a climb without a direction has no
    // list to look in.
    EXPECT_FALSE(UserClimbBrush(climbs).GetMatchedStyleIndex(ClimbDirection::None, 0).has_value());
}

TEST(EditorBrushes, ShapesTakeTheirOwnListsFromTheTheme)
{
    const auto theme = ShippedTheme("Meadow");
    const UserTileBrush tiles(theme->TileBrush);
    // Bit 1 stands for a block directly above, so setting it turns the surface style 1 into the
    // inner style 0.
    EXPECT_EQ(tiles.GetMatchedStyleIndex(TileBlockType::Block, 0), 1); // surface
    EXPECT_EQ(tiles.GetMatchedStyleIndex(TileBlockType::Block, 1), 0); // under another block
    // The same pattern 1 gives style 0 for a block and 2 for a left ramp, which shows that each
    // shape searches its own list.
    EXPECT_EQ(tiles.GetMatchedStyleIndex(TileBlockType::RampLeft, 1), 2);
    EXPECT_EQ(UserClimbBrush(theme->ClimbBrush).GetMatchedStyleIndex(ClimbDirection::Right, 3), 1);
}

TEST(EditorThemes, AThemeThatWouldLeaveACellWithoutAPieceOrRepeatsAnIdIsRefusedNamingTheEntry)
{
    struct Case
    {
        const char* Name;
        void (*Edit)(nlohmann::json&);
        const char* Names;
    };
    // The expected names use the brush and list, as in "TileBrush.TilesByPatterns", and not the
    // JSON key "TileBrushPatterns". Meadow has two decorations, so the appended copy is entry 2.
    // For the repeated kind the index is left open, and the check does not depend on how many
    // kinds the theme lists.
    const Case cases[] = {
        {"a block list without its empty pattern",
         [](nlohmann::json& t) {
             t["TileBrushPatterns"]["TilesByPatterns"] = {{{"Pattern", 1}, {"ID", 0}}};
         },
         "TileBrush.TilesByPatterns"},
        {"a ramp list missing",
         [](nlohmann::json& t) { t["TileBrushPatterns"].erase("RightRampsByPatterns"); },
         "TileBrush.RightRampsByPatterns"},
        {"a style outside the list",
         [](nlohmann::json& t) { t["WireBrushPatterns"]["WiresByPatterns"][0]["ID"] = 1; },
         "WireBrush.WiresByPatterns[0]"},
        {"a negative style",
         [](nlohmann::json& t) { t["ClimbBrushPatterns"]["LeftClimbsByPatterns"][0]["ID"] = -1; },
         "ClimbBrush.LeftClimbsByPatterns[0]"},
        {"no pattern lists at all", [](nlohmann::json& t) { t.erase("TileBrushPatterns"); },
         "TileBrush.TilesByPatterns"},
        {"a kind listed twice",
         [](nlohmann::json& t) { t["InteractionData"].push_back(t["InteractionData"][3]); },
         "InteractionData["},
        {"a decoration id listed twice",
         [](nlohmann::json& t) { t["DecorationData"].push_back(t["DecorationData"][0]); },
         "DecorationData[2]"},
    };
    for (const auto& c : cases)
    {
        EditorTestBench bench;
        bench->ConfirmBlockPlacement(TileType::Block, {0, 0}, {2, 0});
        const std::string before = DumpRegistries(bench->Registries());
        const UserThemeData* kept = bench->Theme();
        nlohmann::json document = ShippedThemeDocument("Meadow");
        c.Edit(document);
        try
        {
            // Reading and setting share one try block, so the refusal may come from either step.
            // An exception of another type is not caught here and fails the test.
            bench->SetTheme(UserThemeData::FromJson(document));
            ADD_FAILURE() << c.Name << ": taken";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.Names), std::string::npos)
                << c.Name << ": " << error.what();
        }
        EXPECT_EQ(bench->Theme(), kept) << c.Name;
        EXPECT_EQ(DumpRegistries(bench->Registries()), before) << c.Name;
        // The one handover is from the bench's own first theme, before the edited document was
        // offered.
        EXPECT_EQ(bench.Ui.PaletteHandovers, 1) << c.Name << ": a refused theme hands the HUD no palette";
    }
}

TEST(EditorThemes, TheHudTakesEveryShippedThemesPalettesInTheThemesOrder)
{
    EditorTestBench bench;
    for (const char* name : {"Meadow", "Harbour", "Sky", "Volcano"})
    {
        SCOPED_TRACE(name);
        const nlohmann::json document = ShippedThemeDocument(name);
        bench->SetTheme(UserThemeData::FromJson(document));
        const nlohmann::json& kinds = document.at("InteractionData");
        // Stops the test when the sizes differ, because the loop below indexes the HUD's slots by
        // the document's positions.
        ASSERT_EQ(bench.Ui.ObjectSlots.size(), kinds.size());
        for (std::size_t i = 0; i < kinds.size(); ++i)
        {
            EXPECT_EQ(static_cast<int>(bench.Ui.ObjectSlots[i].Type), kinds[i].at("Type").get<int>()) << i;
            EXPECT_EQ(bench.Ui.ObjectSlots[i].IconPath, kinds[i].at("IconPath").get<std::string>()) << i;
        }
        const nlohmann::json& decorations = document.at("DecorationData");
        ASSERT_EQ(bench.Ui.DecorationSlots.size(), decorations.size());
        for (std::size_t i = 0; i < decorations.size(); ++i)
        {
            EXPECT_EQ(bench.Ui.DecorationSlots[i].ID, decorations[i].at("ID").get<int>()) << i;
            EXPECT_EQ(bench.Ui.DecorationSlots[i].IconPath, decorations[i].at("IconPath").get<std::string>());
        }
    }
}

TEST(EditorThemes, EveryShippedThemeIsTakenAndAChangeEmptiesTheLevel)
{
    EditorTestBench bench;
    bench->ConfirmBlockPlacement(TileType::Block, {0, 0}, {3, 1});
    bench->CreateDecorationPlacement(1, {0, 4}, 0.0f);
    bench->CreateInteractionPlacement(InteractionType::BoxObstacle, {5, 5});
    // Only the first theme meets a furnished level; the later ones are set on a level that is
    // already empty and check the theme itself.
    for (const char* name : {"Harbour", "Meadow", "Sky", "Volcano"})
    {
        const auto theme = ShippedTheme(name);
        ASSERT_NO_THROW(bench->SetTheme(theme)) << name;
        EXPECT_EQ(DumpRegistries(bench->Registries()), "") << name;
        EXPECT_NE(theme->FindInteraction(InteractionType::SpawnPoint), nullptr) << name;
        EXPECT_NE(theme->FindInteraction(InteractionType::BotTrigger), nullptr) << name;
        // The load count covers the current theme alone and does not add up over changes. A theme
        // with 6 tile, 1 wire and 2 climb styles, 10 kinds and 2 decorations would give 1 + 6 + 1
        // + 2 + 10 + 2 = 22.
        const auto expected = 1 + theme->TileBrush.UserBrushStyles.size() +
                              theme->WireBrush.UserBrushStyles.size() +
                              theme->ClimbBrush.UserBrushStyles.size() + theme->InteractionData.size() +
                              theme->DecorationData.size();
        EXPECT_EQ(bench->GetLoadCount(), static_cast<std::int32_t>(expected)) << name;
    }
    EXPECT_EQ(bench.Ui.BlockCount, 0);
}

} // namespace
