// The runners list: which runners it lists and in what order, where the zigzag puts each row, and the card
// progress a row and the basic panel read from the account and the level table.
#include "tests/ui/shop/runners/RunnerAccountFixture.h"

#include "data/tables/CharacterSkinData.h"
#include "ui/shop/RunnerCardProgress.h"
#include "ui/shop/RunnersListUI.h"
#include "ui/shop/RunnersScrollUI.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace Vantrel::UI::Testing
{
namespace
{

using RunnersList = RunnerAccountFixture;

// Reducing the rows to ids lets one comparison check both which runners are listed and their
// order.
std::vector<std::int32_t> Ids(const std::vector<std::shared_ptr<RunnerSlotData>>& rows)
{
    std::vector<std::int32_t> ids;
    for (const auto& row : rows)
    {
        ids.push_back(row->RunnerId);
    }
    return ids;
}

TEST_F(RunnersList, ListsDisplayedRunnersByOrderKeepingTableOrderForEqualOrders)
{
    // Orders 3, 1, hidden, 1, 2 for the first five runners; the other three after them.
    const std::map<std::int32_t, std::int32_t> orders{{1, 3}, {2, 1},  {3, -1}, {4, 1},
                                                      {5, 2}, {6, 10}, {7, 11}, {8, 12}};
    // at() throws for an id without an entry, so the map has to name each hero in the tables; a
    // ninth runner would need an order here.
    LoadTables([&](Engine::Data::HeroData& hero) { hero.Order = orders.at(hero.ID); });
    Account({});

    // Runner 3 drops out for its negative order. Runners 2 and 4 share order 1 and keep their
    // table order, then come 5 with order 2 and 1 with order 3. The account owns nobody, so
    // ownership plays no part in the listing.
    EXPECT_EQ(Ids(RunnersListUI::BuildSlotData()), (std::vector<std::int32_t>{2, 4, 5, 1, 6, 7, 8}));
}

TEST_F(RunnersList, RowPortraitFollowsTheWornSkin)
{
    Account({{1, 3, {101, 102}, 102}});

    const std::vector<std::shared_ptr<RunnerSlotData>> rows = RunnersListUI::BuildSlotData();
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    for (const auto& row : rows)
    {
        // Runner 1 wears 102 although it also owns 101; the runners the account lacks fall back to
        // the default skin of their table row.
        const std::int32_t skin = row->RunnerId == 1 ? 102 : Hero(row->RunnerId).DefaultSkin;
        EXPECT_EQ(row->PortraitPath, data.GetSkin(skin, row->RunnerId)->RunnerBgPath) << row->RunnerId;
        EXPECT_EQ(row->Order, Hero(row->RunnerId).Order);
    }
    // An empty list would pass the loop above without a single check.
    ASSERT_FALSE(rows.empty());
}

TEST(RunnersZigzag, TwoColumnsStartAtTheRightAndStepHalfARowDown)
{
    const Platform::Vector2 row(300.0f, 200.0f);
    const int lines = RunnersScrollUI::LineCountFor(640.0f, row.x);
    ASSERT_EQ(lines, 2);
    struct Case
    {
        int k;
        float x;
        float y;
    };
    // Item k sits in column k % 2 counted from the right, so x is 640 - 300 = 340 or 640 - 600 =
    // 40. Each item is 200 / 2 = 100 lower than the one before, and y is negative because down is
    // negative.
    for (const Case& c :
         {Case{0, 340.0f, 0.0f}, Case{1, 40.0f, -100.0f}, Case{2, 340.0f, -200.0f}, Case{3, 40.0f, -300.0f}})
    {
        const Platform::Vector2 at = RunnersScrollUI::ItemPosition(c.k, 640.0f, row, lines);
        EXPECT_FLOAT_EQ(at.x, c.x) << "item " << c.k;
        EXPECT_FLOAT_EQ(at.y, c.y) << "item " << c.k;
    }
    // Three columns: each item a third of a row lower.
    EXPECT_FLOAT_EQ(RunnersScrollUI::ItemPosition(4, 900.0f, row, 3).x, 900.0f - 600.0f);
    // Item 4 of three columns is in column 4 % 3 = 1, so its x is 300, and it lies 4 * 200 / 3,
    // about 266.67, down. That is no exact float, hence the tolerance.
    EXPECT_NEAR(RunnersScrollUI::ItemPosition(4, 900.0f, row, 3).y, -200.0f * 4.0f / 3.0f, 1e-3);
}

TEST(RunnersZigzag, ContentHeightFirstIndexAndColumnCount)
{
    // The fifth item starts 4 * 100 = 400 down and is 200 high, which makes 600, plus a fixed 20.
    // With no items the same sum, (0 + 1) * 100, still leaves half a row.
    EXPECT_FLOAT_EQ(RunnersScrollUI::ContentHeight(5, 200.0f, 2), 20.0f + 200.0f * 3.0f);
    EXPECT_FLOAT_EQ(RunnersScrollUI::ContentHeight(0, 200.0f, 2), 20.0f + 100.0f);
    // The index can be -1, before the first item, so a caller must not use it to look up a row
    // unchecked.
    EXPECT_EQ(RunnersScrollUI::FirstVisibleIndex(0.0f, 200.0f), -1);
    EXPECT_EQ(RunnersScrollUI::FirstVisibleIndex(99.0f, 200.0f), -1);
    EXPECT_EQ(RunnersScrollUI::FirstVisibleIndex(250.0f, 200.0f), 1);
    // A viewport narrower than a row, or a row without width, still lays out one column.
    EXPECT_EQ(RunnersScrollUI::LineCountFor(250.0f, 300.0f), 1);
    EXPECT_EQ(RunnersScrollUI::LineCountFor(600.0f, 0.0f), 1);
    EXPECT_EQ(RunnersScrollUI::FirstVisibleIndex(100.0f, 0.0f), -1);
}

using RunnerCards = RunnerAccountFixture;

TEST_F(RunnerCards, RowProgressByLevelAndCards)
{
    // Runner 1's level table: level 4 costs 10 cards, level 10 is the last.
    struct Case
    {
        const char* name;
        std::vector<Owned> heroes;
        std::int32_t material;
        bool levelled;
        std::string text;
        float fill;
        bool available;
    };
    // Level 4 asks for 10 cards: 7 fill 0.7, while 12 keep their count in the text but fill no
    // more than 1. At the last level the caller's own word replaces the count, and 3 cards still
    // count as available. An unowned runner's row is measured against a single card.
    const std::vector<Case> cases{
        {"short of cards", {{1, 4, {101}, 101}}, 7, true, "7/10", 0.7f, false},
        {"cards to spare", {{1, 4, {101}, 101}}, 12, true, "12/10", 1.0f, true},
        {"last level", {{1, 10, {101}, 101}}, 3, true, "Max", 1.0f, true},
        {"not owned", {}, 0, false, "0/1", 0.0f, false},
    };
    for (const Case& c : cases)
    {
        Account(c.heroes, c.material);
        const RunnerCardProgress progress = RunnerCardProgress::ForListRow(1, "Max");
        EXPECT_EQ(progress.Levelled, c.levelled) << c.name;
        EXPECT_EQ(progress.Text, c.text) << c.name;
        EXPECT_FLOAT_EQ(progress.ClampedFill(), c.fill) << c.name;
        EXPECT_EQ(progress.Available(), c.available) << c.name;
    }
}

TEST_F(RunnerCards, PanelCountsAnUnownedRunnerAgainstTheFirstLevel)
{
    Account({}, 1);
    const RunnerCardProgress unowned = RunnerCardProgress::ForPanel(1, "MAX");
    EXPECT_FALSE(unowned.Owned);
    EXPECT_EQ(unowned.Level, 1);
    // The panel measures an unowned runner by the level table, where the first level asks for 2
    // cards, so 1 card fills half; the list row would count against 1 instead.
    EXPECT_EQ(unowned.Text, "1/2");
    EXPECT_FLOAT_EQ(unowned.ClampedFill(), 0.5f);

    Account({{1, 10, {101}, 101}}, 1);
    EXPECT_EQ(RunnerCardProgress::ForPanel(1, "MAX").Text, "MAX");
    EXPECT_TRUE(RunnerCardProgress::ForPanel(1, "MAX").Available());
}

} // namespace
} // namespace Vantrel::UI::Testing
