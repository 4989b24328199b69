// Section placement of the shop panel from the backend's layout: skipped sections keep their index, the
// special offers widen the panel, repeated categories are placed again.

#include "definition/shop.pb.h"
#include "ui/shop/ShopSectionLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::ShopSectionLayout;
using UI::ShopTabType;
using Placement = ShopSectionLayout::Placement;

::frontend::Layout LayoutNaming(const std::vector<std::string>& categories)
{
    ::frontend::Layout layout;
    // Components are added in list order, so a category's place in the list is the index its
    // Placement must report. An empty list gives a layout without components.
    for (const std::string& category : categories)
    {
        layout.add_components()->set_category(category);
    }
    return layout;
}

// One layout with the placements it must produce. The braces of a Placement read as tab, index in
// the layout, first position on the panel and number of positions taken, so {SpecialOffer, 1, 2,
// 3} is the layout's second component, starting at position 2 and covering 2, 3 and 4.
struct PlacementCase
{
    // Doubles as the test's name suffix through the generator at the end of the suite, so it must
    // be unique and hold letters, digits or underscores; GoogleTest rejects other names.
    const char* Name;
    std::vector<std::string> Categories;
    // Positions a SpecialOffer section takes, passed on to Place. The other sections in the cases
    // take one position whatever this value is.
    int SpecialOfferSlots;
    std::vector<Placement> Expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct. It has to stay in the namespace of PlacementCase to be found.
void PrintTo(const PlacementCase& placementCase, std::ostream* out)
{
    *out << placementCase.Name;
}

// TEST_P needs a class carrying the parameter type; there is no state to set up, as Place is
// static and gets its whole input as arguments.
class ShopSectionPlacement : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(ShopSectionPlacement, PlacesSectionsFromTheSecondPosition)
{
    const PlacementCase& c = GetParam();
    // Comparing whole vectors checks order and count too, so a section placed for a name that
    // should be skipped fails the case just as a wrong position does.
    EXPECT_EQ(ShopSectionLayout::Place(LayoutNaming(c.Categories), c.SpecialOfferSlots), c.Expected);
}

// A position is 1 + index + (slots - 1) for each special offer placed earlier. With 3 slots,
// RunnerSkin at index 2 behind one offer gets 1 + 2 + 2 = 5. With 2 slots, Currency at index 4
// behind two offers gets 1 + 4 + 1 + 1 = 7. Skipped names add nothing beyond their index: LootBox
// at index 5 lands on 6 although Currency is the single section placed before it.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ShopSectionPlacement,
    ::testing::Values(PlacementCase{"InLayoutOrder",
                                    {"Currency", "LootBox", "TodayItem"},
                                    2,
                                    {{ShopTabType::Currency, 0, 1, 1},
                                     {ShopTabType::LootBox, 1, 2, 1},
                                     {ShopTabType::TodayItem, 2, 3, 1}}},
                      PlacementCase{"SkippedNamesStillCount",
                                    {"LockerRoom", "Currency", "None", "currency", "Bogus", "LootBox"},
                                    2,
                                    {{ShopTabType::Currency, 1, 2, 1}, {ShopTabType::LootBox, 5, 6, 1}}},
                      PlacementCase{"SpecialOffersPushTheRestBack",
                                    {"BattlePass", "SpecialOffer", "RunnerSkin", "Currency"},
                                    3,
                                    {{ShopTabType::BattlePass, 0, 1, 1},
                                     {ShopTabType::SpecialOffer, 1, 2, 3},
                                     {ShopTabType::RunnerSkin, 2, 5, 1},
                                     {ShopTabType::Currency, 3, 6, 1}}},
                      PlacementCase{
                          "OneSpecialOfferSlotTakesOnePosition",
                          {"SpecialOffer", "BoxTicket"},
                          1,
                          {{ShopTabType::SpecialOffer, 0, 1, 1}, {ShopTabType::BoxTicket, 1, 2, 1}}},
                      PlacementCase{"RepeatedCategoryPlacedTwice",
                                    {"LootBox", "SpecialOffer", "LootBox", "SpecialOffer", "Currency"},
                                    2,
                                    {{ShopTabType::LootBox, 0, 1, 1},
                                     {ShopTabType::SpecialOffer, 1, 2, 2},
                                     {ShopTabType::LootBox, 2, 4, 1},
                                     {ShopTabType::SpecialOffer, 3, 5, 2},
                                     {ShopTabType::Currency, 4, 7, 1}}},
                      PlacementCase{"EmptyLayout", {}, 2, {}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.Name); });

// Parsing a name and placing it are separate decisions. LockerRoom and None parse to values here,
// yet the placement cases skip them like the unknown "Bogus".
TEST(ShopSectionCategory, ParsesOnlyExactNames)
{
    struct Case
    {
        const char* Text;
        // An empty optional means that the text is no category at all, which differs from the text
        // "None", whose result is an actual enumerator.
        std::optional<ShopTabType> Expected;
    };
    // The refused texts differ from valid ones in case, in a trailing space or by being a number.
    // "7" is refused as text even though the tab value 7 scrolls to Currency in the jump cases.
    const Case cases[] = {{"SpecialOffer", ShopTabType::SpecialOffer},
                          {"BattlePass", ShopTabType::BattlePass},
                          {"TodayItem", ShopTabType::TodayItem},
                          {"LockerRoom", ShopTabType::LockerRoom},
                          {"RunnerSkin", ShopTabType::RunnerSkin},
                          {"RunnerAndItem", ShopTabType::RunnerAndItem},
                          {"Currency", ShopTabType::Currency},
                          {"BoxTicket", ShopTabType::BoxTicket},
                          {"LootBox", ShopTabType::LootBox},
                          {"None", ShopTabType::None},
                          {"lootbox", std::nullopt},
                          {"LootBox ", std::nullopt},
                          {"7", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases)
    {
        // The quotes in the message make the trailing space of "LootBox " and the empty text
        // visible when a row fails.
        EXPECT_EQ(ShopSectionLayout::ParseCategory(c.Text), c.Expected) << '"' << c.Text << '"';
    }
}

TEST(ShopSectionJump, EveryTabValueScrollsToItsSlotOrNowhere)
{
    struct Case
    {
        // Held as a plain number so that values outside the tabs, such as -1 and 1000, can be
        // listed and cast at the call.
        int Tab;
        std::optional<ShopTabType> Expected;
    };
    // Values 1 and 2 share BattlePass as their target, while 3 to 9 have one target apiece. 0 and
    // everything tried outside 1 to 9 scroll nowhere, so 9 and 10 mark the upper edge.
    const Case cases[] = {{-1, std::nullopt},           {0, std::nullopt},
                          {1, ShopTabType::BattlePass}, {2, ShopTabType::BattlePass},
                          {3, ShopTabType::TodayItem},  {4, ShopTabType::LockerRoom},
                          {5, ShopTabType::RunnerSkin}, {6, ShopTabType::RunnerAndItem},
                          {7, ShopTabType::Currency},   {8, ShopTabType::BoxTicket},
                          {9, ShopTabType::LootBox},    {10, std::nullopt},
                          {1000, std::nullopt}};
    for (const Case& c : cases)
    {
        // The number is added to the message because the expected tab alone does not identify the
        // row: 1 and 2 expect the same one, and four rows expect none.
        EXPECT_EQ(ShopSectionLayout::ScrollTarget(static_cast<ShopTabType>(c.Tab)), c.Expected) << c.Tab;
    }
}

} // namespace
} // namespace Vantrel::Testing
