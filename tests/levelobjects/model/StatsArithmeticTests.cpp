// The stat store's sums: base plus buff changes formed in single precision, then rounded in double precision
// to three decimals (half to even); buffs applied at most once.

#include "data/tables/BuffData.h"
#include "data/tables/BuffStatData.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "platform/engine/Engine.h"
#include "tests/hero/model/ContentTables.h"

#include <gtest/gtest.h>

#include <optional>

namespace Vantrel::Engine
{
namespace
{

using Data::StatType;

TEST(StatsStorageSums, BasePlusChangesAreSummedInSinglePrecisionAndRoundedToThreeDecimals)
{
    struct Case
    {
        std::optional<float> base;
        float change;
        float expected;
    };
    const Case cases[] = {
        {2.0f, 0.5f, 2.5f},
        {0.1f, 0.2f, 0.3f},
        // In single precision 1 + 0.0005 is just below 1.0005, so it rounds down (a double sum rounds up).
        {1.0f, 0.0005f, 1.0f},
        {std::nullopt, 0.25f, 0.25f},
        {10.0f, -10.0f, 0.0f},
        {3.0f, -0.0625f, 2.938f},
    };
    for (const Case& c : cases)
    {
        StatsStorage storage;
        if (c.base)
        {
            storage.SetValue(StatType::AirAccel, *c.base);
        }
        storage.AddBuffStat(StatType::AirAccel, c.change);
        EXPECT_FLOAT_EQ(storage.GetValue(StatType::AirAccel), c.expected)
            << (c.base ? *c.base : -1.0f) << " + " << c.change;
        storage.RemoveBuffStat(StatType::AirAccel, c.change);
        EXPECT_FLOAT_EQ(storage.GetValue(StatType::AirAccel), c.base.value_or(0.0f)) << "taken away again";
    }
}

TEST(StatsStorageSums, TheLowerBoundWinsWhenTheBoundsCross)
{
    StatsStorage storage;
    storage.SetValue(StatType::SkillGauge, 5.0f, 10.0f, 2.0f);
    EXPECT_FLOAT_EQ(storage.GetValue(StatType::SkillGauge), 10.0f);
}

TEST(StatsStorageSums, ABuffAddedTwiceAndRemovedOnceLeavesNoTraceAndClearingDropsDirectChanges)
{
    Platform::Engine engine;
    Testing::LoadContentTables();
    const Data::DataStore& store = Data::DataManager::Instance();
    // A buff of the tables that changes some stat.
    int buffId = 0;
    StatType stat = StatType::MaxHp;
    for (const auto& [id, row] : store.Buffs())
    {
        if (row && !row->BuffStatIDs.empty())
        {
            buffId = id;
            stat = store.BuffStats().At(row->BuffStatIDs.front())->Type;
            break;
        }
    }
    ASSERT_NE(buffId, 0);
    StatsStorage storage;
    storage.SetValue(stat, 1.0f);
    EXPECT_TRUE(storage.AddBuff(buffId));
    const float once = storage.GetValue(stat);
    EXPECT_TRUE(storage.AddBuff(buffId));
    EXPECT_FLOAT_EQ(storage.GetValue(stat), once) << "a buff acts at most once";
    EXPECT_TRUE(storage.RemoveBuff(buffId));
    EXPECT_FLOAT_EQ(storage.GetValue(stat), 1.0f);
    EXPECT_FALSE(storage.RemoveBuff(buffId)) << "not there any more";

    storage.AddBuffStat(stat, 4.0f);
    storage.ClearBuffStats();
    EXPECT_FLOAT_EQ(storage.GetValue(stat), 1.0f);
}

} // namespace
} // namespace Vantrel::Engine
