// The runner's stats come from the content set's hero level and parry rows; a level past the table reads the
// hero's highest level.

#include "data/tables/HeroLevelData.h"
#include "data/tables/HeroParryData.h"
#include "hero/VTHeroStatsStorage.h"
#include "platform/engine/Engine.h"
#include "tests/hero/model/ContentTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Data::StatType;

// Stats read back rounded to three decimals, so expected values go through the same rounding. The
// product is formed in double to keep float error out of it. In the default mode nearbyint takes
// halves to the even neighbour: 0.0625 becomes 62.5, then 62, then 0.062.
float Rounded(float value)
{
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 1000.0) / 1000.0);
}

void ExpectLevelStats(const StatsStorage& storage, const Data::HeroLevelData& row)
{
    // Two entries do not follow the naming pattern: SkillGauge is the current gauge and starts at
    // 0 instead of coming from the row, and SkillComboCooldown takes the row's ComboCooldown.
    const std::vector<std::pair<StatType, float>> expected = {
        {StatType::MaxHp, row.MaxHp},
        {StatType::MaxSpeed, row.MaxSpeed},
        {StatType::Endurance, row.Endurance},
        {StatType::WireShootingSpeed, row.WireShootingSpeed},
        {StatType::WireStartMovingSpeed, row.WireStartMovingSpeed},
        {StatType::WireMovingAccel, row.WireMovingAccel},
        {StatType::GroundMaxSpeed, row.GroundMaxSpeed},
        {StatType::AirMaxSpeed, row.AirMaxSpeed},
        {StatType::SlopeMaxSpeed, row.SlopeMaxSpeed},
        {StatType::GroundFriction, row.GroundFriction},
        {StatType::AirFriction, row.AirFriction},
        {StatType::SlopeFriction, row.SlopeFriction},
        {StatType::WallSlideFriction, row.WallSlideFriction},
        {StatType::WallClimbFriction, row.WallClimbFriction},
        {StatType::GravityRatio, row.GravityRatio},
        {StatType::GroundAccel, row.GroundAccel},
        {StatType::AirAccel, row.AirAccel},
        {StatType::SlideBrake, row.SlideBrake},
        {StatType::GroundDeceleration, row.GroundDeceleration},
        {StatType::AirDeceleration, row.AirDeceleration},
        {StatType::AirMaxSpeedLerpSpeed, row.AirMaxSpeedLerpSpeed},
        {StatType::GroundMaxSpeedLerpSpeed, row.GroundMaxSpeedLerpSpeed},
        {StatType::SlopeMaxSpeedLerpSpeed, row.SlopeMaxSpeedLerpSpeed},
        {StatType::SkillGauge, 0.0f},
        {StatType::SkillMaxGauge, row.SkillMaxGauge},
        {StatType::SkillCost, row.SkillCost},
        {StatType::SkillInitialGauge, row.SkillInitialGauge},
        {StatType::SkillRecovery, row.SkillRecovery},
        {StatType::SkillRecoveryOnEnemyDead, row.SkillRecoveryOnEnemyDead},
        {StatType::SkillComboCooldown, row.ComboCooldown},
    };
    for (const auto& [stat, value] : expected)
    {
        // Checked apart from the value, because a stat that was never set also reads 0; SkillGauge
        // would pass the second check even if it were absent.
        EXPECT_TRUE(storage.HasStat(stat)) << static_cast<int>(stat);
        EXPECT_FLOAT_EQ(storage.GetValue(stat), Rounded(value)) << static_cast<int>(stat);
    }
}

TEST(VTHeroStatsStorageTest, LevelStatsComeFromTheLevelRowAndALevelPastTheTableReadsTheHighest)
{
    // Declared first so that it outlives the storages and the store reference, which points at a
    // component of this engine.
    Platform::Engine engine;
    const Data::DataManager& store = Testing::LoadContentTables();
    struct Case
    {
        int heroId;
        int level;
        int rowLevel;
    };
    // The third number is the row expected to be used. Hero 3 at level 11 and hero 8 at level 99
    // lie past the table and read row 10; the other cases read their own level.
    const Case cases[] = {{1, 1, 1}, {2, 5, 5}, {3, 10, 10}, {3, 11, 10}, {8, 99, 10}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("hero " + std::to_string(c.heroId) + " level " + std::to_string(c.level));
        VTHeroStatsStorage storage;
        storage.InitializeStats(c.heroId, nullptr, c.level);
        const Data::HeroLevelData* row = store.GetHeroLevelData(c.heroId, c.rowLevel);
        ASSERT_NE(row, nullptr);
        // Makes sure the lookup returned the row of that very level; a substitute row would make
        // the comparison below use the wrong numbers.
        ASSERT_EQ(row->Level, c.rowLevel);
        ExpectLevelStats(storage, *row);
        EXPECT_EQ(storage.DataId(), c.heroId);
        // The storage keeps the level it was asked for: hero 3 at level 11 has the stats of row 10
        // but still reports 11.
        EXPECT_EQ(storage.Level(), c.level);
    }
    // The levels differ, so the fallback is visible.
    EXPECT_NE(store.GetHeroLevelData(3, 1)->MaxHp, store.GetHeroLevelData(3, 10)->MaxHp);
}

TEST(VTHeroStatsStorageTest, ParryStatsComeFromTheParryRowAndAHeroWithoutOneReadsZero)
{
    Platform::Engine engine;
    // The edit runs on the copy that LoadContentTables takes before converting, and leaves hero 2
    // with level rows but no parry row.
    const Data::DataManager& store =
        Testing::LoadContentTables([](Data::GameDataAsset& data) { data.HeroesParryData.Remove(2); });
    const Data::HeroParryData& parry = *store.HeroesParryData().At(1);

    VTHeroStatsStorage withParry;
    withParry.InitializeStats(1, nullptr, 1);
    EXPECT_FLOAT_EQ(withParry.GetValue(StatType::ParryInitialGauge), Rounded(parry.InitialGauge));
    EXPECT_FLOAT_EQ(withParry.GetValue(StatType::ParryMaxGauge), Rounded(parry.MaxGauge));
    EXPECT_FLOAT_EQ(withParry.GetValue(StatType::ParryCost), Rounded(parry.Cost));
    EXPECT_FLOAT_EQ(withParry.GetValue(StatType::ParryRecovery), Rounded(parry.Recovery));
    EXPECT_FLOAT_EQ(withParry.GetValue(StatType::ParryCooldown), Rounded(parry.Cooldown));
    // Guards the comparisons above: a stat that was not set reads 0, so a row of zeros would match
    // without having been read.
    EXPECT_GT(parry.Cost, 0.0f);

    VTHeroStatsStorage without;
    without.InitializeStats(2, nullptr, 1);
    for (StatType stat : {StatType::ParryInitialGauge, StatType::ParryMaxGauge, StatType::ParryCost,
                          StatType::ParryRecovery, StatType::ParryCooldown})
    {
        // A missing parry row leaves the stats absent, not stored as zero; GetValue then answers 0
        // for them.
        EXPECT_FALSE(without.HasStat(stat));
        EXPECT_FLOAT_EQ(without.GetValue(stat), 0.0f);
    }
    EXPECT_TRUE(without.HasStat(StatType::MaxHp)) << "the level stats are still there";

    VTHeroStatsStorage unknown;
    // Falling back to the highest level needs at least one row of the hero. With none,
    // initializing does not throw and leaves the storage without base stats.
    unknown.InitializeStats(4242, nullptr, 1);
    EXPECT_FALSE(unknown.HasStat(StatType::MaxHp)) << "a hero without level rows has no base stats";
}

} // namespace
} // namespace Vantrel::Engine
