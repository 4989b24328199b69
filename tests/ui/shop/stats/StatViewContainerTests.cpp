/*
 * Checks the rows of a skill's stat table: icon, name, current value and the coloured change to
 * the next level. Made-up rows go through SkillStatParser and StatViewContainer::BuildItems to pin
 * sign, colour and arrow. Containers built from skill ids are then checked against the shipped
 * tables, so some expectations must change when those tables do. A row without a change holds no
 * difference at all, which is not the same as an empty one.
 */
#include "StatTableFixture.h"

#include "ui/shop/SkillStatDecimal.h"
#include "ui/shop/SkillStatParser.h"
#include "ui/shop/StatViewContainer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Vantrel::UI
{
namespace
{

// These mean better and worse, not up and down: a cooldown falling from 8 to 7 is shown in kGain.
// Coloured adds the #, so it is left out here.
constexpr const char* kGain = "85F51A";
constexpr const char* kLoss = "FF0000";

std::string Coloured(const char* colour, const std::string& inner)
{
    return std::string("<color=#") + colour + ">" + inner + "</color>";
}

class StatTableRows : public Testing::StatTableFixture
{
protected:
    // Flattens each item to one string, so whole tables compare in one step, order included.
    // (none) marks an absent difference. The shipped-table test below builds the same format by
    // hand, so the two must change together.
    static std::vector<std::string> Shown(const std::vector<SkillViewStatItem>& items)
    {
        std::vector<std::string> shown;
        for (const auto& item : items)
        {
            shown.push_back(item.IconPath + " | " + item.StatName + " | " + item.StatValue + " | " +
                            item.DiffStatValue.value_or("(none)"));
        }
        return shown;
    }
};

TEST_F(StatTableRows, DifferencesTakeTheirSignColourAndArrowFromTheTwoLevels)
{
    struct DiffCase
    {
        nlohmann::json current;
        nlohmann::json next;
        bool negativeOnIncrease;
        std::string value;
        std::optional<std::string> difference;
    };
    const nlohmann::json buffs = nlohmann::json::array({{{"buff_id", 5}, {"buff_duration", 1.5}}});
    // negativeOnIncrease swaps the colours, not the sign. A level lacking the key counts as 0: a
    // missing cooldown followed by 7 shows 0s and +7, and 3 followed by a missing one shows -3.
    // Between two texts there is no sum, so the new text follows an arrow and is coloured as an
    // increase. From fast to the number 2 the sum starts at 0, giving +2.
    const std::vector<DiffCase> cases{
        {{{"level", 2}, {"cooldown", 8}, {"buffs", buffs}},
         {{"cooldown", 7}},
         true,
         "8s",
         Coloured(kGain, "-1")},
        {{{"level", 2}, {"cooldown", 8}, {"buffs", buffs}},
         {{"cooldown", 9}},
         true,
         "8s",
         Coloured(kLoss, "+1")},
        {{{"cooldown", 8}}, {{"cooldown", 9}}, false, "8s", Coloured(kGain, "+1")},
        {{{"cooldown", 8}}, {{"cooldown", 7}}, false, "8s", Coloured(kLoss, "-1")},
        {{{"cooldown", 0.1}}, {{"cooldown", 0.125}}, false, "0.1s", Coloured(kGain, "+0.02")},
        {{{"cooldown", 8}}, {{"cooldown", 8}}, false, "8s", std::nullopt},
        // Equal once rounded by the comparison template: no change is shown.
        {{{"cooldown", 2.454}}, {{"cooldown", 2.451}}, false, "2.45s", std::nullopt},
        {{{"level", 1}}, {{"cooldown", 7}}, false, "0s", Coloured(kGain, "+7")},
        {{{"cooldown", 3}}, {{"level", 2}}, false, "3s", Coloured(kLoss, "-3")},
        {{{"cooldown", "fast"}}, {{"cooldown", "faster"}}, false, "fasts", Coloured(kGain, "→ faster")},
        {{{"cooldown", "fast"}}, {{"cooldown", "faster"}}, true, "fasts", Coloured(kLoss, "→ faster")},
        {{{"cooldown", "fast"}}, {{"cooldown", 2}}, false, "fasts", Coloured(kGain, "+2")},
    };
    for (const DiffCase& c : cases)
    {
        // The row names no target skills and still shows for skill 1.
        const SkillStatParser parser(
            {Row("cooldown", "[value]s", "[value]", c.negativeOnIncrease, {}, "stat_damage")}, {});
        const std::vector<SkillViewStatItem> items =
            StatViewContainer::BuildItems(parser, 1, c.current, &c.next);
        ASSERT_EQ(items.size(), 1U) << c.current.dump() << " -> " << c.next.dump();
        EXPECT_EQ(items[0].StatValue, c.value) << c.current.dump() << " -> " << c.next.dump();
        EXPECT_EQ(items[0].DiffStatValue, c.difference) << c.current.dump() << " -> " << c.next.dump();
        EXPECT_EQ(items[0].StatName, Text("stat_damage"));
        EXPECT_EQ(items[0].IconPath, "IMG_cooldown");
    }
}

TEST_F(StatTableRows, TheDifferenceTextsRoundHalfToEvenAndLeaveZeroEmpty)
{
    struct TextCase
    {
        const char* difference;
        bool increased;
        std::string expected;
    };
    // The flag sets the colour even where the number has no sign: zero takes kGain with true and
    // kLoss with false. A plus is added to positive numbers, and the ties 1.005 and 1.015 go to
    // the even 1.00 and 1.02.
    const TextCase cases[] = {
        {"0", true, Coloured(kGain, "")},
        {"0.00", false, Coloured(kLoss, "")},
        {"1.005", true, Coloured(kGain, "+1.00")},
        {"1.015", true, Coloured(kGain, "+1.02")},
        {"-0.125", false, Coloured(kLoss, "-0.12")},
        {"2.5", true, Coloured(kGain, "+2.5")},
    };
    for (const TextCase& c : cases)
    {
        EXPECT_EQ(StatViewContainer::GetComparableDiffStatValue(*SkillStatDecimal::Parse(c.difference),
                                                                c.increased),
                  c.expected)
            << c.difference;
    }
    EXPECT_EQ(StatViewContainer::GetIncomparableDiffStatValue("wide", false), Coloured(kLoss, "→ wide"));
}

TEST_F(StatTableRows, TheShippedTablesGiveTheRowsOfAPowerUpAndARunnerSkill)
{
    // Item skill 20006: damage 20 and aiming time 1.5 at level 1, its stun buff; the level has no row.
    const nlohmann::json& one = Level(20006, 1);
    const nlohmann::json& two = Level(20006, 2);
    const StatViewContainer table(20006, 1, 2);
    const std::vector<std::string> shown = Shown(table.UIDataList());
    // Two empty lists would pass the comparison below.
    ASSERT_FALSE(shown.empty());
    std::vector<std::string> expected;
    const SkillStatParser parser = SkillStatParser::FromGameData();
    // Matching rows built directly from the same two levels shows that the container picks the
    // right levels and rows; the shot_delay check below ties them to the data.
    for (const SkillViewStatItem& item : StatViewContainer::BuildItems(parser, 20006, one, &two))
    {
        expected.push_back(item.IconPath + " | " + item.StatName + " | " + item.StatValue + " | " +
                           item.DiffStatValue.value_or("(none)"));
    }
    EXPECT_EQ(shown, expected);
    // The expected delay is read from the level itself, and (none) means it shows no change at
    // level 2.
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        "IMG_stat_time | " + Text("stat_shot_delay") + " | " + one["shot_delay"].dump() +
                            "s | " + "(none)"),
              shown.end())
        << ::testing::PrintToString(shown);

    // Skill 101 from level 1 to 2: the owner's buff 2 -> 2.2 s, the knock-back 0.6 s, damage 10 -> 12.
    const StatViewContainer runner(101, 1, 2);
    EXPECT_EQ(Shown(runner.UIDataList()),
              (std::vector<std::string>{
                  "IMG_stat_time | " + Text("stat_buff_superarmor") + " | 2s | " + Coloured(kGain, "+0.2"),
                  "IMG_stat_time | " + Text("stat_buff_knockback") + " | 0.6s | (none)",
                  "IMG_stat_damage | " + Text("stat_damage") + " | 10 | " + Coloured(kGain, "+2")}));
    // With -1 as the next level there is nothing to compare: the number of rows stays the same,
    // but none carries a difference.
    const StatViewContainer alone(101, 1, -1);
    for (const SkillViewStatItem& item : alone.UIDataList())
    {
        EXPECT_FALSE(item.DiffStatValue.has_value()) << item.StatName;
    }
    EXPECT_EQ(alone.UIDataList().size(), runner.UIDataList().size());
}

TEST_F(StatTableRows, AComboSkillAddsItsFollowUpsRowsAndAMissingLevelAddsNone)
{
    const StatViewContainer combo(301, 1, 2);
    const StatViewContainer first(302, 1, 2);
    const SkillStatParser parser = SkillStatParser::FromGameData();
    const std::vector<SkillViewStatItem> own =
        StatViewContainer::BuildItems(parser, 301, Level(301, 1), &Level(301, 2));
    ASSERT_FALSE(own.empty());
    // The combo's list is as long as its own rows and those of skill 302 together, and ends with
    // the same value as 302's list.
    ASSERT_EQ(combo.UIDataList().size(), own.size() + first.UIDataList().size());
    EXPECT_EQ(combo.UIDataList().back().StatValue, first.UIDataList().back().StatValue);
    EXPECT_TRUE(_log.Logged("add combo skill stats"));

    // The current level is the one reported, 99 and not 100, and the table stays empty.
    const StatViewContainer missing(101, 99, 100);
    EXPECT_TRUE(missing.UIDataList().empty());
    EXPECT_TRUE(_log.Logged("Can't find Skill Json Data with Id : 101, Level : 99"));
    const StatViewContainer unknown(424242, 1, 2);
    EXPECT_TRUE(unknown.UIDataList().empty());
    EXPECT_TRUE(_log.Logged("Can't find Skill Json Data with Id : 424242, Level : 1"));
}

} // namespace
} // namespace Vantrel::UI
