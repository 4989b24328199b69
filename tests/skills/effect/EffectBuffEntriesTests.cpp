/*
 * Feeds a skill level's JSON values to the reader that turns them into buff entries for one
 * target. Each case checks which buffs come out, that owner, target and start tick are filled in,
 * and whether bad data was logged. The host and its two agents come from the shared effect
 * fixture, because the entries carry network ids and ticks.
 */
#include "tests/skills/effect/EffectFixture.h"

#include "skills/effect/EffectBuffEntries.h"

#include <nlohmann/json.hpp>

namespace Vantrel::Engine::Testing
{
namespace
{

struct EntriesCase
{
    const char* name;
    const char* level; // the skill level's values
    std::vector<std::int32_t> buffs;
    bool dataError;
};

class EffectBuffEntriesTest : public EffectPeers, public ::testing::WithParamInterface<EntriesCase>
{
};

TEST_P(EffectBuffEntriesTest, TheLevelsBuffsAreReadGuarded)
{
    const EntriesCase& c = GetParam();
    const nlohmann::json level = nlohmann::json::parse(c.level);
    VTEffectData effect;
    effect.OwnerId = runner->NetworkId();
    effect.SkillId = 777;
    effect.SkillLevel =
        static_cast<std::int32_t>(std::hash<std::string>()(c.name) % 1000); // one log key per case
    // Errors logged earlier, such as during set-up, must not count as this case's.
    _errors->clear();
    const auto entries = EffectBuffEntries::ForTarget(&level, effect, *victim, *host);
    std::vector<std::int32_t> ids;
    for (const auto& [row, data] : entries)
    {
        ids.push_back(row->ID);
        EXPECT_EQ(data.TargetId, victim->NetworkId());
        EXPECT_EQ(data.OwnerId, runner->NetworkId());
        EXPECT_EQ(data.StartTick, host->Tick());
    }
    EXPECT_EQ(ids, c.buffs);
    EXPECT_EQ(!_errors->empty(), c.dataError);
    const std::size_t logged = _errors->size();
    // The same data with the same skill and level is read again, and the number of errors must not
    // grow.
    EffectBuffEntries::ForTarget(&level, effect, *victim, *host);
    EXPECT_EQ(_errors->size(), logged) << "a data error is logged once";
}

// A bad entry does not spoil the rest: the unknown id 999 is dropped and logged while 1002 after
// it is kept. An unreadable duration is logged too, but its buff still comes out. An entry with
// only owner keys is no error, just not meant for the target.
INSTANTIATE_TEST_SUITE_P(
    Levels, EffectBuffEntriesTest,
    ::testing::Values(
        EntriesCase{"NoArray", R"({"target_damage": 10})", {}, false},
        EntriesCase{"NotAnArray", R"({"buffs": 5})", {}, true},
        EntriesCase{
            "OwnerKeysOnlyAreSkipped",
            R"({"buffs": [{"owner_buff_id": 1006, "owner_buff_duration": 2}, {"buff_id": 1005, "buff_duration": 0.6}]})",
            {1005},
            false},
        EntriesCase{"UnknownBuff",
                    R"({"buffs": [{"buff_id": 999, "buff_duration": 1}, {"buff_id": 1002}]})",
                    {1002},
                    true},
        EntriesCase{"UnreadableDuration",
                    R"({"buffs": [{"buff_id": 1002, "buff_duration": "soon"}]})",
                    {1002},
                    true}),
    [](const ::testing::TestParamInfo<EntriesCase>& info) { return std::string(info.param.name); });

TEST_F(EffectPeers, ABuffEntryEndsItsDurationInWholeTicksAfterNow)
{
    const nlohmann::json level =
        nlohmann::json::parse(R"({"buffs": [{"buff_id": 1005, "buff_duration": 0.6}]})");
    VTEffectData effect;
    const auto entries = EffectBuffEntries::ForTarget(&level, effect, *victim, *host);
    ASSERT_EQ(entries.size(), 1u);
    // The end is counted from the host's current tick. At 60 ticks a second, 0.6 s would be 36
    // ticks.
    EXPECT_EQ(entries[0].second.EndTick.Raw - host->Tick().Raw, TicksOf(*host, 0.6f));
    EXPECT_TRUE(EffectBuffEntries::ForTarget(nullptr, effect, *victim, *host).empty()) << "no level data";
}

} // namespace
} // namespace Vantrel::Engine::Testing
