/*
 * Checks the logic behind two HUD popups without a scene: which node buttons a path mode shows,
 * and how the level name field cleans, judges and confirms typed text. The node state is worked
 * out in one call from the mode and the panel's earlier visibility. The name field keeps its text
 * between calls: an edit stores the cleaned text and settles whether confirm is enabled, and a
 * confirm then trims and returns the name or refuses with an empty string.
 */
#include "editor/ui/LevelNameField.h"
#include "editor/ui/NodePanelState.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

struct NodePanelCase
{
    const char* Name;
    PathEditorMode Mode;
    // Whether the panel was visible before. The two Move rows differ only in this, and the panel
    // flag of the result follows it while the confirm flag stays true.
    bool ShownBefore;
    NodePanelState State;
};

void PrintTo(const NodePanelCase& param, std::ostream* out)
{
    *out << param.Name;
}

class NodePanelStateTest : public testing::TestWithParam<NodePanelCase>
{
};

TEST_P(NodePanelStateTest, ShowsTheButtonsOfThePathState)
{
    const NodePanelCase& c = GetParam();
    // Compares all four flags at once, so a button left on in the wrong mode fails the case.
    EXPECT_EQ(NodePanelState::For(c.Mode, c.ShownBefore), c.State);
}

// State fields: panel, confirm, delete, move.
INSTANTIATE_TEST_SUITE_P(
    PathStates, NodePanelStateTest,
    testing::Values(
        NodePanelCase{"NoneHides", PathEditorMode::None, true, {false, false, false, false}},
        NodePanelCase{"CreateOffersOnlyConfirm", PathEditorMode::Create, false, {true, true, false, false}},
        NodePanelCase{"SelectOffersEveryButton", PathEditorMode::Select, false, {true, true, true, true}},
        NodePanelCase{"MoveKeepsAShownPanel", PathEditorMode::Move, true, {true, true, false, false}},
        NodePanelCase{"MoveKeepsAHiddenPanel", PathEditorMode::Move, false, {false, true, false, false}}),
    [](const testing::TestParamInfo<NodePanelCase>& info) { return info.param.Name; });

struct NameFieldCase
{
    const char* Name;
    std::string Typed;
    // The text after cleaning, before any trimming of spaces at the end.
    std::string Shown;
    bool ConfirmEnabled;
    // What Confirm returns; empty when the name is refused.
    std::string Confirmed;
};

void PrintTo(const NameFieldCase& param, std::ostream* out)
{
    *out << param.Name;
}

class LevelNameFieldTest : public testing::TestWithParam<NameFieldCase>
{
};

TEST_P(LevelNameFieldTest, CleansWhatIsTypedAndConfirmsOnlyAValidTrimmedName)
{
    const NameFieldCase& c = GetParam();
    LevelNameField field;

    // The cleaned text is both returned and stored, so the two checks must agree.
    EXPECT_EQ(field.OnChanged(c.Typed), c.Shown);
    EXPECT_EQ(field.Text(), c.Shown);
    EXPECT_EQ(field.IsConfirmEnabled(), c.ConfirmEnabled);
    // Confirm comes after the other checks because a successful one replaces the stored text with
    // the trimmed name.
    EXPECT_EQ(field.Confirm(), c.Confirmed);
    // A refused confirm leaves the text alone: "Ab " keeps its space, while "My Level " becomes
    // "My Level".
    EXPECT_EQ(field.Text(), c.ConfirmEnabled ? c.Confirmed : c.Shown);
}

// The limit is 20 characters and applies after cleaning. The 26 letters are cut at "t", while
// "a-b-c-...-m" is 25 characters typed but only 13 once the dashes go; cutting first would have
// left ten letters. The two bytes of the accented letter are both dropped.
INSTANTIATE_TEST_SUITE_P(
    Names, LevelNameFieldTest,
    testing::Values(NameFieldCase{"Plain", "Demo", "Demo", true, "Demo"},
                    NameFieldCase{"SymbolsDropped", "De/mo!", "Demo", true, "Demo"},
                    NameFieldCase{"LeadingDotDropped", ".Demo", "Demo", true, "Demo"},
                    // The spaces stay while typing and go at confirm.
                    NameFieldCase{"TrailingSpaceKeptWhileTyped", "My Level ", "My Level ", true, "My Level"},
                    // Three characters with the space, two without: never confirmed as a two-letter name.
                    NameFieldCase{"ShortOnceTrimmed", "Ab ", "Ab ", false, ""},
                    NameFieldCase{"TooShort", "Ab", "Ab", false, ""},
                    NameFieldCase{"OnlySymbols", "!!!", "", false, ""},
                    NameFieldCase{"LongCutToTheLimit", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst",
                                  true, "abcdefghijklmnopqrst"},
                    NameFieldCase{"CutAfterCleaning", "a-b-c-d-e-f-g-h-i-j-k-l-m", "abcdefghijklm", true,
                                  "abcdefghijklm"},
                    NameFieldCase{"NonAsciiDropped", "Caf\xC3\xA9 Run", "Caf Run", true, "Caf Run"}),
    [](const testing::TestParamInfo<NameFieldCase>& info) { return info.param.Name; });

TEST(LevelNameFieldEditTest, AnEditAfterAValidNameDisablesConfirmAgain)
{
    LevelNameField field;
    field.OnChanged("Demo");
    ASSERT_TRUE(field.IsConfirmEnabled());

    // Two characters are below the minimum of three, so the earlier valid state must not survive
    // this edit.
    field.OnChanged("De");

    EXPECT_FALSE(field.IsConfirmEnabled());
    // The earlier valid name must not come back here; the field holds only the latest text.
    EXPECT_EQ(field.Confirm(), "");
    EXPECT_EQ(field.Text(), "De");
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
