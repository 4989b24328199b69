/*
 * Checks how a skill's value becomes the text of its stat row. The value is found in a level's
 * JSON by path, put through a bracketed template and rounded to two decimals, half to even. The
 * fixture loads the texts first because one template pulls in a localized word, and its log
 * capture lets tests check warnings too. The decimal arithmetic is tested apart, without the
 * fixture.
 */
#include "StatTableFixture.h"

#include "ui/shop/SkillStat.h"
#include "ui/shop/SkillStatDecimal.h"

#include <gtest/gtest.h>

#include <string>

namespace Vantrel::UI
{
namespace
{

class SkillStatTemplates : public Testing::StatTableFixture
{
};

struct TemplateCase
{
    const char* value;
    const char* expression;
    const char* expected;
};

TEST_F(SkillStatTemplates, TagsShapeTheValueAsTheRowsTemplatesSay)
{
    // 2.4451 is past the tie and goes up, while numbers with two decimals or fewer keep their
    // form: 8.0 stays 8.0. velocity_to_distance uses x and y alone: (3, 4, 12) gives the root of 9
    // + 16, 5, where z would make it 13. A template without a tag, or with an unknown one, gives
    // an empty text.
    const TemplateCase cases[] = {
        {"2.456", "[value]s", "2.46s"},
        // Half-to-even on the decimal digits as written, not on a binary neighbour.
        {"2.455", "[value]", "2.46"},
        {"2.445", "[value]", "2.44"},
        {"2.4451", "[value]", "2.45"},
        {"-1.005", "[value]", "-1.00"},
        {"2.001", "[value]", "2.00"},
        {"8.0", "[value]", "8.0"},
        {"8", "[value]", "8"},
        {"0.5", "[value]", "0.5"},
        {"fast", "[value]", "fast"},
        {"8", "[value] / [value]", "8 / 8"},
        {"1.5", "[value:radius_to_diameter]m", "3m"},
        {"0.125", "[value:radius_to_diameter]", "0.25"},
        {"0.0625", "[value:radius_to_diameter]", "0.12"},
        {"(3, 4, 12)", "[value:velocity_to_distance]", "5"},
        {"(1.5, 2, 0)", "[value:velocity_to_distance] m/s", "2.5 m/s"},
        {"fast", "[value:velocity_to_distance]", ""},
        {"8", "no tag at all", ""},
        {"", "[value]", ""},
        {"8", "", ""},
        {"8", "[other][value]", ""},
        {"8", "[value][other]", ""},
        {"8", "[localize:stat_damage] [value]", "Damage 8"},
    };
    // ParseExpression is handed its template in each case, so the row's own templates play no part
    // here.
    const SkillStat stat(Row("cooldown", "[value]", "[value]", false), "cooldown");
    for (const TemplateCase& c : cases)
    {
        EXPECT_EQ(stat.ParseExpression(c.value, c.expression), c.expected)
            << "'" << c.value << "' through '" << c.expression << "'";
    }
}

TEST_F(SkillStatTemplates, AParserThatCannotReadTheValueInsertsNothingAndWarnsOfThePropertyName)
{
    const SkillStat stat(Row("range", "[value]m", "[value]", false), "range");
    // A parser that fails empties only its own tag, so the m stays. An unknown tag, such as
    // [other] above, empties the whole text.
    EXPECT_EQ(stat.ParseExpression("wide", "[value:radius_to_diameter]m"), "m");
    EXPECT_TRUE(_log.Logged("can't find prop name of tag : radius_to_diameter"));
    EXPECT_EQ(stat.ParseExpression("2", "[value:no_such_parser]m"), "m");
    EXPECT_TRUE(_log.Logged("can't find prop name of tag : no_such_parser"));
}

TEST_F(SkillStatTemplates, TheComparisonTemplateMayShowTheValueTemplate)
{
    const SkillStat stat(Row("cooldown", "[value]s", "[expression] ([value])", false), "cooldown");
    const nlohmann::json level = {{"cooldown", 2.456}};
    EXPECT_EQ(stat.GetComparableValueString(level), "2.46s");
    EXPECT_EQ(stat.GetStatValueString(level, ""), "2.46s");
}

TEST_F(SkillStatTemplates, AValueTemplateNamingItselfEndsWithTheTagEmptyAndOneWarning)
{
    const SkillStat stat(Row("cooldown", "[value]s[expression][expression]", "[expression]", false),
                         "cooldown");
    const nlohmann::json level = {{"cooldown", 8}};
    EXPECT_EQ(stat.GetStatValueString(level, ""), "8s");
    // Two [expression] tags, but one warning. The count is read before GetComparableValueString
    // runs the same template again.
    EXPECT_EQ(_log.Count("expression tag inside the value expression"), 1U);
    EXPECT_EQ(stat.GetComparableValueString(level), "8s");
}

TEST_F(SkillStatTemplates, ValuesAreReadByPathWithTheFallbackForAMissingOne)
{
    const nlohmann::json level = nlohmann::json::parse(
        R"({"cooldown": 8.50, "buffs": [{"buff_id": 1, "buff_duration": 1.5}, {"buff_id": 2, "buff_duration": 0.25}],
            "name": "fast", "flag": true})");
    struct PathCase
    {
        const char* path;
        const char* fallback;
        const char* expected;
    };
    // An index past the array's end and a key under a plain number both count as missing, and then
    // the fallback is shown.
    const PathCase cases[] = {
        {"cooldown", "", "8.5"},
        {"buffs[1].buff_duration", "", "0.25"},
        {"buffs[0].buff_duration", "0", "1.5"},
        {"name", "", "fast"},
        {"flag", "", "True"},
        {"missing", "0", "0"},
        {"missing", "", ""},
        {"buffs[2].buff_duration", "", ""},
        {"cooldown.inner", "", ""},
    };
    for (const PathCase& c : cases)
    {
        const SkillStat stat(Row("x", "[value]", "[value]", false), c.path);
        EXPECT_EQ(stat.GetStatValueString(level, c.fallback), c.expected) << c.path;
    }
    EXPECT_TRUE(_log.Logged("can't find stat value from skill json.. check path : missing"));
    EXPECT_TRUE(_log.Logged("can't find stat value from skill json.. check path : cooldown.inner"));
}

TEST(SkillStatDecimalArithmetic, DifferencesKeepTheWiderScaleAndRoundHalfToEven)
{
    struct DiffCase
    {
        const char* from;
        const char* to;
        const char* difference;
        const char* rounded;
    };
    // Each difference is to minus from, with trailing zeros kept: -0.5 to 0.5 gives 1.0. From 0.1
    // to 0.135 is 0.035, a tie that goes to the even 0.04.
    const DiffCase cases[] = {
        {"8", "7", "-1", "-1"},
        {"1.50", "1.75", "0.25", "0.25"},
        {"0.1", "0.125", "0.025", "0.02"},
        {"0.1", "0.135", "0.035", "0.04"},
        {"2", "2.2", "0.2", "0.2"},
        {"-0.5", "0.5", "1.0", "1.0"},
        {"10.005", "0", "-10.005", "-10.00"},
        // The widest numbers read, brought to one scale.
        {"0.000000001", "999999999", "999999998.999999999", "999999999.00"},
    };
    for (const DiffCase& c : cases)
    {
        const auto from = SkillStatDecimal::Parse(c.from);
        const auto to = SkillStatDecimal::Parse(c.to);
        // Parse returns an optional, and reading an empty one with * is undefined, so the test
        // stops here.
        ASSERT_TRUE(from && to) << c.from << " " << c.to;
        const SkillStatDecimal d = *to - *from;
        EXPECT_EQ(d.ToString(), c.difference) << c.to << " - " << c.from;
        EXPECT_EQ(d.RoundedHalfToEven(2).ToString(), c.rounded) << c.to << " - " << c.from;
    }
    // Nine digits are the limit on each side of the point: 999999999 and 0.000000001 are read
    // above, while ten on either side are refused here.
    for (const char* text :
         {"", "-", ".", "1e3", "1,5", "1.2.3", "abc", "1234567890", "0.0000000001", "123456789.1234567891"})
    {
        EXPECT_FALSE(SkillStatDecimal::Parse(text).has_value()) << text;
    }
}

} // namespace
} // namespace Vantrel::UI
