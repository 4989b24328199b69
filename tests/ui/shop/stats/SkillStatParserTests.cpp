/*
 * Checks how stats are found in a skill's level documents and matched to the rows that describe
 * them. FindStats turns one JSON document into pairs of a stat key and a value path, and
 * ParseSkillJsonToList does so for several levels and picks a table row for each stat. The pairs
 * compare without their leading level index, which lets the same stat at two levels count as one.
 * Some tests use the game's tables through the fixture, others pass their own rows to the parser
 * to control what can match.
 */
#include "StatTableFixture.h"

#include "data/tables/BuffData.h"
#include "data/tables/EnumTraits.h"
#include "ui/shop/SkillStatFindData.h"
#include "ui/shop/SkillStatParser.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::UI
{
namespace
{

class SkillStatFinding : public Testing::StatTableFixture
{
protected:
    // The key is built from the buff's type in the table, not from its id, so the expected lists
    // follow the table without spelling out type names.
    static std::string BuffKey(std::int32_t buffId)
    {
        const auto* buff = Data().Buffs().Find(buffId);
        EXPECT_TRUE(buff != nullptr && *buff != nullptr) << buffId;
        return buff != nullptr && *buff != nullptr ? "buffs_" + Engine::Data::EnumToString((*buff)->Type)
                                                   : "";
    }

    static std::vector<std::string> Texts(const std::vector<SkillStatFindData>& found)
    {
        std::vector<std::string> texts;
        for (const auto& data : found)
        {
            // ToString joins key and path, so comparing these strings checks both at once and a
            // failure prints them in readable form.
            texts.push_back(data.ToString());
        }
        return texts;
    }

    static std::string Entry(const std::string& key, const std::string& path)
    {
        return SkillStatFindData(key, path).ToString();
    }
};

TEST_F(SkillStatFinding, ALevelDocumentGivesItsPlainMembersAndItsBuffDurations)
{
    // Each duration is keyed by the type of the buff whose id stands beside it, while the ids
    // themselves are not listed. Object members come out in alphabetical order, because
    // nlohmann::json sorts its keys; that puts "buffs" before "level".
    const SkillStatParser parser = SkillStatParser::FromGameData();
    // Skill 101's level: an owner buff, then a target buff, in one array.
    EXPECT_EQ(Texts(parser.FindStats(Level(101, 1))),
              (std::vector<std::string>{Entry(BuffKey(1006), "buffs[0].owner_buff_duration"),
                                        Entry(BuffKey(1005), "buffs[1].buff_duration"),
                                        Entry("level", "level"), Entry("target_damage", "target_damage"),
                                        Entry("target_knockback_speed", "target_knockback_speed")}));

    // A single object under "buffs" works like an array but has no index in its path. The same
    // fields under "other" give nothing, and neither does the empty array. Plain array elements
    // share the member's key, so sizes gives two stats with paths sizes[0] and sizes[1], and a
    // text value counts as a stat too.
    const nlohmann::json edge = nlohmann::json::parse(
        R"({"buffs": {"buff_id": 1002, "buff_duration": 1, "owner_buff_id": 1008, "owner_buff_duration": 2},
            "other": {"buff_id": 1002, "buff_duration": 1},
            "sizes": [1, 2],
            "missing_buffs": [],
            "z": "text"})");
    EXPECT_EQ(
        Texts(parser.FindStats(edge)),
        (std::vector<std::string>{Entry(BuffKey(1002), "buffs.buff_duration"),
                                  Entry(BuffKey(1008), "buffs.owner_buff_duration"),
                                  Entry("sizes", "sizes[0]"), Entry("sizes", "sizes[1]"), Entry("z", "z")}));
}

TEST_F(SkillStatFinding, BuffIdsThatAreZeroUnknownOrNoNumbersGiveNothing)
{
    const SkillStatParser parser = SkillStatParser::FromGameData();
    // A duration whose buff cannot be looked up is dropped, not listed under a made-up key. The
    // negative id shows that -1002 is not taken for buff 1002, and the last entry has a duration
    // but no id at all.
    for (const char* buffs :
         {R"({"buff_id": 0, "buff_duration": 1})", R"({"buff_id": 999999, "buff_duration": 1})",
          R"({"buff_id": -1002, "buff_duration": 1})", R"({"buff_id": "Stun", "buff_duration": 1})",
          R"({"buff_duration": 1})"})
    {
        nlohmann::json level = nlohmann::json::object();
        level["buffs"] = nlohmann::json::array({nlohmann::json::parse(buffs)});
        EXPECT_TRUE(parser.FindStats(level).empty()) << buffs;
    }
}

TEST(SkillStatFindDataPath, OnlyALeadingLevelIndexIsDropped)
{
    // The index is dropped when the path starts with digits in brackets followed by a dot. Without
    // the dot, without digits, or further inside the path, the brackets stay, so buffs[0] keeps
    // the index that tells one buff from another.
    const std::array<std::pair<const char*, const char*>, 7> cases{
        {{"[2].cooldown", "cooldown"},
         {"[12].buffs[0].buff_duration", "buffs[0].buff_duration"},
         {"cooldown", "cooldown"},
         {"[2]cooldown", "[2]cooldown"},
         {"[].cooldown", "[].cooldown"},
         {"a[2].cooldown", "a[2].cooldown"},
         {"[x].cooldown", "[x].cooldown"}}};
    for (const auto& [given, kept] : cases)
    {
        EXPECT_EQ(SkillStatFindData("cooldown", given).ComparableValuePath(), kept) << given;
    }
    // Equality uses the shortened path, so a stat found under the third level equals the same stat
    // found in a lone document.
    EXPECT_EQ(SkillStatFindData("cooldown", "[2].cooldown"), SkillStatFindData("cooldown", "cooldown"));
    EXPECT_EQ(SkillStatFindData("k", "[1].p").ToString(), "StatDataKey : k / Path : p");
}

TEST_F(SkillStatFinding, ARowForTheSkillWinsOverAGeneralOneWhateverTheirOrder)
{
    // The three rows match the same stat and differ in the skills they are meant for; an empty
    // list means any skill. Their last argument becomes the NameKey, by which the test tells which
    // row was chosen.
    const auto general = Row("cooldown", "[value]", "[value]", false, {}, "general");
    const auto targeted = Row("cooldown", "[value]", "[value]", false, {11, 12}, "targeted");
    const auto elsewhere = Row("cooldown", "[value]", "[value]", false, {14}, "elsewhere");
    const nlohmann::json level = {{"cooldown", 8}};
    const std::array<const nlohmann::json*, 1> levels{&level};
    struct RowCase
    {
        std::vector<Engine::Data::SkillViewStatData> rows;
        std::int32_t skill;
        std::optional<std::string> chosen;
    };
    // Skill 12 takes its own row in either order, and skill 13 falls back to the general one. When
    // each row names other skills, as for 13 in the fourth case, the stat is left out of the
    // result.
    const std::vector<RowCase> cases{
        {{general, targeted}, 12, "targeted"},   {{targeted, general}, 12, "targeted"},
        {{general, targeted}, 13, "general"},    {{elsewhere, targeted}, 13, std::nullopt},
        {{elsewhere, general}, 14, "elsewhere"}, {{}, 12, std::nullopt},
    };
    for (const RowCase& c : cases)
    {
        const SkillStatParser parser(c.rows, {});
        const std::vector<SkillStat> stats = parser.ParseSkillJsonToList(c.skill, levels);
        // Besides the count, this keeps front() from being called on an empty list.
        ASSERT_EQ(stats.size(), c.chosen ? 1U : 0U) << "skill " << c.skill;
        if (c.chosen)
        {
            EXPECT_EQ(stats.front().Row().NameKey, *c.chosen) << "skill " << c.skill;
        }
    }
}

TEST_F(SkillStatFinding, AStatMetAtBothLevelsIsListedOnceAndOneOnlyAtTheNextIsKept)
{
    const SkillStatParser parser = SkillStatParser::FromGameData();
    const nlohmann::json current = {{"target_damage", 10}};
    const nlohmann::json next = {{"target_damage", 12}, {"move_speed", 20}};
    // The null level in the middle has to be skipped. target_damage is met at both ends but listed
    // once, and move_speed, found at the next level alone, follows it because stats keep the order
    // in which they are first met.
    const std::array<const nlohmann::json*, 3> levels{&current, nullptr, &next};
    const std::vector<SkillStat> stats = parser.ParseSkillJsonToList(101, levels);
    ASSERT_EQ(stats.size(), 2U);
    EXPECT_EQ(stats[0].Row().Key, "target_damage");
    EXPECT_EQ(stats[1].Row().Key, "move_speed");
    EXPECT_EQ(stats[1].StatName(), Text("stat_move_speed"));
}

} // namespace
} // namespace Vantrel::UI
