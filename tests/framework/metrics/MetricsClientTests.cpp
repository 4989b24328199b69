#include "framework/metrics/MetricDeadLocation.h"
#include "framework/metrics/MetricEquippedDeck.h"
#include "framework/metrics/MetricGameWin.h"
#include "framework/metrics/MetricHoldingCrown.h"
#include "framework/metrics/MetricHoldingFirst.h"
#include "framework/metrics/MetricItemHit.h"
#include "framework/metrics/MetricPlayer.h"
#include "framework/metrics/VTMetricsManager.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

using namespace Vantrel::Core;
using Vantrel::Platform::Net::PlayerRef;

namespace
{

TEST(MetricDimensionTest, DimensionListsReadAsKeyValuePairsJoinedByBars)
{
    struct Case
    {
        VTMetricDimensions dimensions;
        const char* text;
    };
    const Case cases[] = {
        {{}, ""},
        {{VTMetricDimension::New("map_key", "a")}, "map_key=a"},
        {{VTMetricDimension::New(VTMetricDimension::MAP_KEY_DIMENSION_NAME, "a"),
          VTMetricDimension::New(VTMetricDimension::ROUND_PLAYER_COUNT, "4")},
         "map_key=a|player_count=4"},
        {{VTMetricDimension::New("", ""), VTMetricDimension::New("k", "")}, "=|k="},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(VTMetricDimension::BuildDimensionString(c.dimensions), c.text);
    }
}

TEST(MetricNamesTest, ConstantsAndRecordsCarryTheirNames)
{
    EXPECT_STREQ(VTMetricsManager::MatchTime, "match_time");
    EXPECT_STREQ(VTMetricsManager::RoundTime, "round_time");
    EXPECT_STREQ(VTMetricsManager::AgentDead, "agent_dead");
    EXPECT_STREQ(VTMetricsManager::SkillUse, "skill_use");
    EXPECT_STREQ(VTMetricsManager::WireUse, "wire_use");
    EXPECT_STREQ(VTMetricsManager::JumpUse, "jump_use");
    EXPECT_STREQ(VTMetricsManager::WallJumpUse, "wall_jump_use");
    EXPECT_STREQ(VTMetricsManager::WireJumpUse, "wire_jump_use");
    EXPECT_STREQ(VTMetricsManager::SlideUse, "slide_use");
    EXPECT_STREQ(VTMetricsManager::ItemUse, "item_use");
    EXPECT_EQ(MetricEquippedDeck().MetricName(), "equipped_deck");
    EXPECT_EQ(MetricDeadLocation().MetricName(), "dead_location");
    EXPECT_EQ(MetricHoldingCrown().MetricName(), "holding_crown");
    EXPECT_EQ(MetricHoldingFirst().MetricName(), "holding_first");
    EXPECT_EQ(MetricItemHit().MetricName(), "item_hit");
    EXPECT_EQ(MetricPlayer().MetricName(), "player");
    EXPECT_EQ(MetricGameWin().MetricName(), "game_win");
    EXPECT_EQ(static_cast<int>(VTMetricUnit::Obj), 3);
}

TEST(MetricsClientBuildTest, NothingIsCollectedStoredOrTimed)
{
    Vantrel::Platform::Engine engine;
    ASSERT_FALSE(CommandLineUtils::IsHeadlessMode());
    VTMetricsManager& metrics = VTMetricsManager::Instance();
    metrics.InitMetrics();
    EXPECT_FALSE(metrics.HasStopwatchMap());
    metrics.StartMetricStopwatch<MetricHoldingCrown>();
    metrics.StartMetricStopwatch("round_time");
    EXPECT_EQ(metrics.GetMetricDuration("holding_crown"), 0);
    const PlayerRef player = PlayerRef::FromPlayerId(0);
    metrics.WriteMetrics(player, VTMetricsManager::JumpUse, 1.0f, VTMetricUnit::Count);
    metrics.WriteMetrics<MetricHoldingCrown>(player);
    metrics.WriteMetrics<MetricItemHit>(player, 2.0f, {});
    metrics.WriteMetrics<MetricEquippedDeck>(player, std::vector<int>{1, 2}, {});
    metrics.WriteMetrics<MetricDeadLocation>(player, Vantrel::Platform::Vector2(1, 2), {});
    metrics.RecordMetricStopwatch("round_time");
    metrics.PushMetrics();
    EXPECT_TRUE(metrics.PendingMetrics().empty());
    // The generic writers never reached the records.
    EXPECT_TRUE(metrics.GetLog<MetricEquippedDeck>().EquippedDeck.empty());
    EXPECT_FALSE(metrics.ShouldReport());
}

TEST(MetricRecordJsonTest, RecordsSerialiseByMemberName)
{
    MetricEquippedDeck deck;
    deck.EquippedDeck = {101, 205};
    EXPECT_EQ(deck.ToJson().dump(), R"({"EquippedDeck":[101,205]})");
    const MetricDeadLocation dead;
    const auto json = dead.ToJson();
    EXPECT_TRUE(json.contains("_deadLocationX"));
    EXPECT_TRUE(json.contains("_deadLocationY"));
    EXPECT_TRUE(json.contains("_aliveTime"));
    EXPECT_EQ(json.size(), 3u);
}

} // namespace
