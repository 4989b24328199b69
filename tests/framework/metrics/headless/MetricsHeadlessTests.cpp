/*
 * Checks the metrics manager in headless mode by moving its clocks by hand and reading back what
 * it queues. The fixture ties the log sink and both clocks to its own members and then calls
 * InitMetrics, so a test advances time by adding to a member instead of sleeping. Writes collect
 * in PendingMetrics, where the tests look at the newest entry, until PushMetrics empties that
 * queue into a JSON lines file. One test stands outside the fixture because it needs the manager
 * as it is before InitMetrics.
 */
#include "framework/metrics/MetricDeadLocation.h"
#include "framework/metrics/MetricEquippedDeck.h"
#include "framework/metrics/MetricGameWin.h"
#include "framework/metrics/MetricHoldingCrown.h"
#include "framework/metrics/MetricHoldingFirst.h"
#include "framework/metrics/MetricItemHit.h"
#include "framework/metrics/MetricPlayer.h"
#include "framework/metrics/VTMetricsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>

using namespace Vantrel::Core;
using Vantrel::Platform::Net::PlayerRef;
using namespace std::chrono_literals;

namespace
{

// The deck metric accepts this local type, and its report keeps just the item ids: cards {101, 1}
// and {205, 3} are expected as [101,205], without the levels.
struct DeckCard
{
    int ItemId;
    int Level;
};

// A record with members that keeps the default float shape: it reports its own JSON.
class MetricSample : public IVTMetricsLoggable
{
public:
    std::string Note = "ok";
    std::string MetricName() const override { return "sample"; }
    nlohmann::json ToJson() const override { return nlohmann::json{{"Note", Note}}; }
    std::string ToString() const override { return "MetricSample"; }
};

class MetricsHeadlessTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the engine already exists when Instance() is
    // called. The clock lambdas capture this and read the members at call time, so a later change
    // to monotonic or utc takes effect at once.
    MetricsHeadlessTest()
    {
        Vantrel::Platform::Debug::SetSink([this](Vantrel::Platform::LogType, std::string_view message)
                                          { logs.emplace_back(message); });
        metrics = &VTMetricsManager::Instance();
        metrics->SetMonotonicClock([this] { return monotonic; });
        metrics->SetUtcClock([this] { return utc; });
        metrics->InitMetrics();
    }

    // Call it only after a write, since back() on an empty queue is undefined. Each call looks up
    // the newest entry again, so it follows later writes.
    const MetricEntry& Last() const { return metrics->PendingMetrics().back(); }

    // Declared before engine and therefore destroyed after it, so the sink still has a live vector
    // for messages logged while the engine shuts down.
    std::vector<std::string> logs;
    Vantrel::Platform::Engine engine;
    VTMetricsManager* metrics = nullptr;
    std::chrono::steady_clock::time_point monotonic{};
    // Starts well away from the epoch: a time alive that was measured from the epoch by mistake
    // would come out as 3600000 s instead of the 0 expected outside a match.
    std::chrono::system_clock::time_point utc = std::chrono::system_clock::time_point{} + 1000h;
    const PlayerRef player = PlayerRef::FromPlayerId(2);
};

TEST_F(MetricsHeadlessTest, ACrownHeldForSeventyFiveSecondsReportsSeventyFive)
{
    ASSERT_TRUE(CommandLineUtils::IsHeadlessMode());
    metrics->StartMetricStopwatch<MetricHoldingCrown>();
    monotonic += 75s;
    metrics->WriteMetrics<MetricHoldingCrown>(player, {VTMetricDimension::New("map_key", "a")});
    ASSERT_EQ(metrics->PendingMetrics().size(), 1u);
    EXPECT_EQ(Last().EventName, "holding_crown");
    EXPECT_EQ(Last().EventValue, "75");
    EXPECT_EQ(Last().Unit, VTMetricUnit::Seconds);
    EXPECT_EQ(Last().Player, player);
    EXPECT_EQ(VTMetricDimension::BuildDimensionString(Last().Dimensions), "map_key=a");
    // The report stopped the stopwatch.
    monotonic += 10s;
    // A stopwatch that was still running would give 85 here.
    EXPECT_EQ(metrics->GetMetricDuration("holding_crown"), 75);
    // Restarting resets it.
    metrics->StartMetricStopwatch<MetricHoldingFirst>();
    monotonic += 2min + 5s;
    metrics->WriteMetrics<MetricHoldingFirst>(player);
    EXPECT_EQ(Last().EventValue, "125");
    // An unknown stopwatch name reads as zero and is not an error.
    EXPECT_EQ(metrics->GetMetricDuration("never_started"), 0);
}

TEST_F(MetricsHeadlessTest, DeckAndDeathLocationReportTheirRecordsJson)
{
    const std::vector<DeckCard> deck = {{101, 1}, {205, 3}};
    metrics->WriteMetrics<MetricEquippedDeck>(player, deck, {});
    EXPECT_EQ(Last().EventName, "equipped_deck");
    EXPECT_EQ(Last().EventValue, R"({"EquippedDeck":[101,205]})");
    EXPECT_EQ(Last().Unit, VTMetricUnit::Obj);

    // Outside a match there is no round start: alive for 0 s.
    metrics->WriteMetrics<MetricDeadLocation>(player, Vantrel::Platform::Vector2(1.5f, -2.0f), {});
    auto json = nlohmann::json::parse(Last().EventValue);
    EXPECT_EQ(json["_aliveTime"], 0);

    // Captured by value below, so the round start stays put while utc moves on. The gap becomes
    // 75.4 s and is reported as the whole number 75.
    const auto roundStart = utc;
    metrics->SetRoundStartSource([roundStart] { return roundStart; });
    utc += 75s + 400ms;
    metrics->WriteMetrics<MetricDeadLocation>(player, Vantrel::Platform::Vector2(1.5f, -2.0f), {});
    json = nlohmann::json::parse(Last().EventValue);
    EXPECT_EQ(Last().EventName, "dead_location");
    EXPECT_FLOAT_EQ(json["_deadLocationX"].get<float>(), 1.5f);
    EXPECT_FLOAT_EQ(json["_deadLocationY"].get<float>(), -2.0f);
    EXPECT_EQ(json["_aliveTime"], 75);
}

TEST_F(MetricsHeadlessTest, ValueShapesReportTheirValueAsText)
{
    // The write is stored as a callable so that it runs inside the loop, directly before Last() is
    // checked against the same row.
    struct Case
    {
        std::function<void()> write;
        const char* name;
        const char* value;
        VTMetricUnit unit;
    };
    // Whole floats lose their decimals (2.0f becomes "2") while 0.25f stays "0.25". The sample row
    // passes 3.0f, yet its own JSON is reported and the number does not appear.
    const Case cases[] = {
        {[&] { metrics->WriteMetrics<MetricItemHit>(player, 2.0f, {}); }, "item_hit", "2",
         VTMetricUnit::Count},
        {[&] { metrics->WriteMetrics<MetricGameWin>(player, 1.0f, {}); }, "game_win", "1",
         VTMetricUnit::Count},
        {[&] { metrics->WriteMetrics<MetricPlayer>(player, 0.25f, {}); }, "player", "0.25", VTMetricUnit::ID},
        {[&] { metrics->WriteMetrics<MetricPlayer>(player, std::string("bot"), {}); }, "player", "bot",
         VTMetricUnit::ID},
        {[&] { metrics->WriteMetrics(player, VTMetricsManager::JumpUse, 1.0f, VTMetricUnit::Count); },
         "jump_use", "1", VTMetricUnit::Count},
        {[&] { metrics->WriteMetrics<MetricSample>(player, 3.0f, {}); }, "sample", R"({"Note":"ok"})",
         VTMetricUnit::Obj},
    };
    for (const Case& c : cases)
    {
        c.write();
        EXPECT_EQ(Last().EventName, c.name);
        EXPECT_EQ(Last().EventValue, c.value) << c.name;
        EXPECT_EQ(Last().Unit, c.unit) << c.name;
    }
}

TEST_F(MetricsHeadlessTest, ARecordThatCannotBeWrittenAsJsonReportsItsPlainText)
{
    // GetLog hands out the same record that the next write reports, so the bad text reaches it.
    // The explicit length of 2 takes exactly these two bytes, which can't occur in valid UTF-8,
    // and the JSON library refuses to dump them.
    metrics->GetLog<MetricSample>().Note = std::string("\xff\xfe", 2); // not UTF-8
    metrics->WriteMetrics<MetricSample>(player, 1.0f, {});
    EXPECT_EQ(Last().EventValue, "MetricSample");
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().find("Failed to serialize metric sample"), std::string::npos);
}

// Uses a plain TEST because the fixture's constructor would already have called InitMetrics.
TEST(MetricsStopwatchMapTest, StopwatchesNeedTheMapThatInitMetricsMakes)
{
    Vantrel::Platform::Engine engine;
    std::chrono::steady_clock::time_point monotonic{};
    VTMetricsManager& fresh = VTMetricsManager::Instance();
    EXPECT_FALSE(fresh.HasStopwatchMap());
    // Without the map this start has no effect: the duration reads 0 and no stopwatch is left
    // behind.
    fresh.StartMetricStopwatch("round_time");
    EXPECT_EQ(fresh.GetMetricDuration("round_time"), 0);
    fresh.InitMetrics();
    fresh.SetMonotonicClock([&monotonic] { return monotonic; });
    fresh.StartMetricStopwatch("round_time");
    monotonic += 90s;
    fresh.RecordMetricStopwatch("round_time", {VTMetricDimension::New("player_count", "4")});
    ASSERT_EQ(fresh.PendingMetrics().size(), 1u);
    EXPECT_EQ(fresh.PendingMetrics()[0].EventName, "round_time");
    EXPECT_EQ(fresh.PendingMetrics()[0].EventValue, "90");
}

TEST_F(MetricsHeadlessTest, PushWritesJsonLinesUnderThePersistentDataPath)
{
    // The random suffix gives each run its own folder, so lines left by another run are not
    // counted.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("vantrel-metrics-" + std::to_string(std::random_device{}()));
    Vantrel::Platform::Application::SetPersistentDataPath(folder.string());
    metrics->SetMetricsBucketPath("gs://bucket/metrics");
    metrics->WriteMetrics(player, VTMetricsManager::SlideUse, 1.0f, VTMetricUnit::Count);
    metrics->WriteMetrics<MetricItemHit>(player, 3.0f, {VTMetricDimension::New("map_key", "m")});
    metrics->PushMetrics();
    EXPECT_TRUE(metrics->PendingMetrics().empty());
    std::ifstream file(folder / "metrics" / "metrics.jsonl");
    std::vector<nlohmann::json> lines;
    // parse throws on a malformed line, so every line has to be a complete JSON document by
    // itself.
    for (std::string line; std::getline(file, line);)
    {
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "slide_use");
    EXPECT_EQ(lines[0]["player"], player.ToString());
    // Values are written as text even when they were passed as numbers: 3.0f becomes the string
    // "3".
    EXPECT_EQ(lines[1]["value"], "3");
    EXPECT_EQ(lines[1]["unit"], "Count");
    EXPECT_EQ(lines[1]["dimensions"], "map_key=m");
    EXPECT_EQ(lines[1]["bucket"], "gs://bucket/metrics");
    std::filesystem::remove_all(folder);
}

} // namespace
