// Choosing a runner: the select button's state and labels for each kind of runner, the skin a selection
// sends, and what a skin row shows and does for the account.
#include "tests/ui/shop/runners/RunnerAccountFixture.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "ui/shop/RunnersUI.h"
#include "ui/shop/SkinSlotUI.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Vantrel::UI::Testing
{
namespace
{

using Engine::Data::LocalizationKey;
using Engine::Data::LocalizationKeyExtension;
using RunnerSelectButton = RunnerAccountFixture;

// Covers the four kinds of runner that the select button tells apart. The state carries both
// labels at once, so each case checks the label for the disabled look even where the button is
// enabled.
TEST_F(RunnerSelectButton, StatesAndLabels)
{
    // Sets the flag on every row, so that runner 3 is the one that cannot be played, whatever the
    // tables say.
    LoadTables([](Engine::Data::HeroData& hero) { hero.Playable = hero.ID != 3; });
    Account({{1, 2, {101}, 101}, {2, 1, {201}, 201}, {3, 1, {301}, 301}}, 0, 0, 1);
    const std::string select = LocalizationKeyExtension::Get(LocalizationKey::SELECT_BUTTON);
    const std::string selected = LocalizationKeyExtension::Get(LocalizationKey::SELECT_BUTTON_SELECTED);
    // If the two texts were equal, the label checks below could not tell a selected runner from a
    // selectable one.
    ASSERT_NE(select, selected);
    struct Case
    {
        const char* name;
        std::int32_t hero;
        bool interactable;
        std::string label;
        std::string disabledLabel;
    };
    // Runner 1 is selected, so there is nothing left to choose and the button is off. Runner 3 is
    // owned but not playable, so it is off with the locked text. Runner 4 is missing from the
    // account, yet its button stays on because it offers the purchase.
    const std::vector<Case> cases{
        {"the selected runner", 1, false, selected, selected},
        {"another owned runner", 2, true, select, selected},
        {"an owned runner that is not playable", 3, false, select, Text("runner_ui_locked")},
        {"a runner not owned", 4, true, Text("buy_runner"), selected},
    };
    for (const Case& c : cases)
    {
        const RunnersUI::SelectButtonState state = RunnersUI::SelectButtonStateOf(c.hero);
        EXPECT_EQ(state.Interactable(), c.interactable) << c.name;
        EXPECT_EQ(state.Label(), c.label) << c.name;
        EXPECT_EQ(state.DisabledLabel(), c.disabledLabel) << c.name;
    }
}

using RunnerSelectSkin = RunnerAccountFixture;

TEST_F(RunnerSelectSkin, WornSkinElseFirstOwnedElseDefault)
{
    // Runner 1 wears nothing, so its first owned skin, 102, is sent. Runner 2 wears 203, which
    // wins over 201 although 201 comes first in the list. Runner 3 owns no skin, so the default of
    // its table row is sent.
    Account({{1, 1, {102, 103}, 0}, {2, 1, {201, 203}, 203}, {3, 1, {}, 0}});
    EXPECT_EQ(RunnersUI::SkinToSelect(1), 102);
    EXPECT_EQ(RunnersUI::SkinToSelect(2), 203);
    EXPECT_EQ(RunnersUI::SkinToSelect(3), Hero(3).DefaultSkin);
}

TEST_F(RunnerSelectSkin, RunnerMissingFromTheHeroTableFails)
{
    Account({});
    // A try block is used because the message is checked as well as the type. FAIL() returns from
    // the test without throwing, so the handler below cannot swallow it.
    try
    {
        (void)RunnersUI::SkinToSelect(999);
        FAIL() << "a runner without a hero row has no skin to send";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "HeroGameData not found for heroId: 999");
    }
}

using SkinRow = RunnerAccountFixture;

TEST_F(SkinRow, OwnedRunnerLooksAndActions)
{
    // Wears 103, owns 103 and 102; its default skin 101 is not listed among the owned ones.
    Account({{1, 1, {103, 102}, 103}});
    struct Case
    {
        std::int32_t skin;
        bool tinted;
        bool marked;
        SkinSlotUI::Action action;
        // The action for the same row when the third argument of ActionOf, the lobby session flag,
        // is true.
        SkinSlotUI::Action actionInSession;
    };
    // The owned list decides, not the table's default: 101 can be previewed, and is refused in a
    // session. 102 and 103 give Equip in both situations, and the mark alone sets the worn 103
    // apart. No row is tinted, because the runner itself is owned.
    for (const Case& c :
         {Case{101, false, false, SkinSlotUI::Action::PreviewSkin, SkinSlotUI::Action::RefuseInLobbySession},
          Case{102, false, false, SkinSlotUI::Action::Equip, SkinSlotUI::Action::Equip},
          Case{103, false, true, SkinSlotUI::Action::Equip, SkinSlotUI::Action::Equip}})
    {
        const SkinSlotUI::Look look = SkinSlotUI::LookOf(1, c.skin);
        EXPECT_EQ(look.Tinted(), c.tinted) << c.skin;
        EXPECT_EQ(look.Marked(), c.marked) << c.skin;
        EXPECT_EQ(SkinSlotUI::ActionOf(1, c.skin, false), c.action) << c.skin;
        EXPECT_EQ(SkinSlotUI::ActionOf(1, c.skin, true), c.actionInSession) << c.skin;
    }
}

TEST_F(SkinRow, RunnerNotOwnedTintsEveryRowAndAsksToBuyIt)
{
    Account({{1, 1, {101}, 101}});
    // The account holds runner 1 alone, so for runner 2 the choice of skin makes no difference:
    // each row leads to buying the runner first, and a session refuses even that.
    for (std::int32_t skin : {201, 202, 203})
    {
        const SkinSlotUI::Look look = SkinSlotUI::LookOf(2, skin);
        EXPECT_TRUE(look.Tinted()) << skin;
        EXPECT_FALSE(look.Marked()) << skin;
        EXPECT_EQ(SkinSlotUI::ActionOf(2, skin, false), SkinSlotUI::Action::AskBuyRunner) << skin;
        EXPECT_EQ(SkinSlotUI::ActionOf(2, skin, true), SkinSlotUI::Action::RefuseInLobbySession) << skin;
    }
}

} // namespace
} // namespace Vantrel::UI::Testing
