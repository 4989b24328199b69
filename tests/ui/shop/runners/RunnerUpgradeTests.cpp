// The runner upgrade: when the account can pay the next level, the runner's stat rows with their changes,
// and the star indicator's grades.
#include "tests/ui/shop/runners/RunnerAccountFixture.h"

#include "ui/shop/RunnerStarsIndicatorUI.h"
#include "ui/shop/RunnerUpgradeStatUI.h"
#include "ui/shop/RunnerUpgradeUI.h"
#include "ui/shop/StatViewContainer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vantrel::UI::Testing
{
namespace
{

using RunnerUpgrade = RunnerAccountFixture;

// StateOf reports each cost apart from the verdict: enough cards and gold do not make a runner
// upgradable unless it is also owned, playable and below its last level.
TEST_F(RunnerUpgrade, WhoCanPayTheNextLevel)
{
    // Runner 1 at level 3 pays 900 gold and 6 cards for level 4; level 10 is its last.
    struct Case
    {
        const char* name;
        std::vector<Owned> heroes;
        std::int32_t cards;
        std::int32_t gold;
        bool playable;
        bool enoughCards;
        bool enoughGold;
        bool upgradable;
        bool maxLevel;
    };
    // An Owned entry reads runner, level, skins, worn skin. The first case meets both costs
    // exactly, with 6 cards and 900 gold, so equality is enough; 800 gold or 5 cards then fail one
    // side each.
    const std::vector<Case> cases{
        {"enough of both", {{1, 3, {101}, 101}}, 6, 900, true, true, true, true, false},
        {"gold short", {{1, 3, {101}, 101}}, 120, 800, true, true, false, false, false},
        {"cards short", {{1, 3, {101}, 101}}, 5, 5000, true, false, true, false, false},
        {"not owned", {}, 100, 5000, true, true, true, false, false},
        {"not playable", {{1, 3, {101}, 101}}, 100, 5000, false, true, true, false, false},
        {"last level", {{1, 10, {101}, 101}}, 100, 5000, true, true, true, false, true},
    };
    for (const Case& c : cases)
    {
        // Playable is table data, so the tables are loaded anew for each case, before the account
        // is set up.
        LoadTables([&](Engine::Data::HeroData& hero) { hero.Playable = c.playable; });
        Account(c.heroes, c.cards, c.gold);
        const RunnerUpgradeUI::UpgradeState state = RunnerUpgradeUI::StateOf(1);
        EXPECT_EQ(state.EnoughCards, c.enoughCards) << c.name;
        EXPECT_EQ(state.EnoughGold, c.enoughGold) << c.name;
        EXPECT_EQ(state.IsUpgradable, c.upgradable) << c.name;
        EXPECT_EQ(state.IsMaxLevel(), c.maxLevel) << c.name;
    }
}

TEST_F(RunnerUpgrade, StatListPutsHitPointsAndSpeedBeforeTheSkill)
{
    Account({{1, 3, {101}, 101}});
    const std::vector<SkillViewStatItem> items = RunnerUpgradeStatUI::GetRunnerStatList(1);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0].StatName, Text("stat_max_hp"));
    EXPECT_EQ(items[0].IconPath, "IMG_stat_hp");
    // Level 3 has 140 hit points and the change is the step to level 4, so +10 means 150 there.
    EXPECT_EQ(items[0].StatValue, "140");
    EXPECT_EQ(items[0].DiffStatValue, "<color=#85F51A>+10</color>");
    EXPECT_EQ(items[1].StatName, Text("stat_ground_speed"));
    EXPECT_EQ(items[1].StatValue, "14.7");
    EXPECT_EQ(items[1].DiffStatValue, "<color=#85F51A>+0.1</color>");

    // The skill's rows are built separately for the same step, level 3 to 4, and must follow the
    // two fixed rows: skill row 0 is items[2].
    const StatViewContainer skill(Hero(1).SkillId, 3, 4);
    ASSERT_EQ(items.size(), 2u + skill.UIDataList().size());
    for (std::size_t i = 0; i < skill.UIDataList().size(); ++i)
    {
        EXPECT_EQ(items[2 + i].StatName, skill.UIDataList()[i].StatName);
        EXPECT_EQ(items[2 + i].StatValue, skill.UIDataList()[i].StatValue);
    }
}

TEST_F(RunnerUpgrade, LastLevelShowsValuesWithoutChanges)
{
    Account({{1, 10, {101}, 101}});
    const std::vector<SkillViewStatItem> items = RunnerUpgradeStatUI::GetRunnerStatList(1);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0].StatValue, "210");
    // With no next level the change is still a colour tag, but with nothing between its ends, so
    // it carries no number.
    EXPECT_EQ(items[0].DiffStatValue, "<color=#FF0000></color>");
    EXPECT_EQ(items[1].StatValue, "15.4");
}

TEST(RunnerStars, GradesBlinkAndRankUpOverFiveStars)
{
    struct Case
    {
        int level;
        std::vector<int> grades;
        RunnerStarsIndicatorUI::StarGrade next;
        RunnerStarsIndicatorUI::StarGrade rankUp;
    };
    // Stars gain a grade one by one from index 0 and start over once all five have it. Level 7 is
    // 5 + 2: all reach grade 1 and the first two grade 2, so index 2 is next to reach grade 2 and
    // index 1 was the last. At level 0 there is no last star, and the pair wraps to index 4 with
    // grade 0.
    const std::vector<Case> cases{
        {0, {0, 0, 0, 0, 0}, {0, 1}, {4, 0}},  {1, {1, 0, 0, 0, 0}, {1, 1}, {0, 1}},
        {5, {1, 1, 1, 1, 1}, {0, 2}, {4, 1}},  {7, {2, 2, 1, 1, 1}, {2, 2}, {1, 2}},
        {10, {2, 2, 2, 2, 2}, {0, 3}, {4, 2}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(RunnerStarsIndicatorUI::CurrentGrades(c.level, 5), c.grades) << c.level;
        EXPECT_EQ(RunnerStarsIndicatorUI::NextStar(c.level, 5), c.next) << c.level;
        EXPECT_EQ(RunnerStarsIndicatorUI::RankUpStar(c.level, 5), c.rankUp) << c.level;
    }
    EXPECT_TRUE(RunnerStarsIndicatorUI::CurrentGrades(3, 0).empty());
}

} // namespace
} // namespace Vantrel::UI::Testing
