/*
 * Checks what analytics sinks keep of the calls made on them. The fixture gives each test its own
 * folder and makes it the persistent data path, so a sink built without a directory writes below
 * it. A test logs through the sink, reads the file back with one JSON parse per line and compares
 * fields, which catches both wrong values and broken lines. The last two tests need no folder: one
 * formats times, the other reads entries kept in memory.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/RecordingAnalytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Platform::Services
{
namespace
{

class AnalyticsTest : public ::testing::Test
{
protected:
    Engine engine;
    std::filesystem::path folder;

    void SetUp() override
    {
        // A random number plus the fixture's address keeps runs going on at the same time out of
        // each other's files, which matters because the tests count lines exactly.
        folder = std::filesystem::temp_directory_path() /
                 ("vantrel-analytics-" + std::to_string(std::random_device{}()) + "-" +
                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        // Has to come before a test body builds its sink, since the default file path is expected
        // below this folder.
        Application::SetPersistentDataPath(folder.string());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A line that is not complete JSON makes parse throw and so fails the test. A missing file
    // gives an empty vector, because the first getline already fails.
    static std::vector<nlohmann::json> ReadLines(const std::string& path)
    {
        std::vector<nlohmann::json> lines;
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line))
        {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }
    // The same instant on each call lets the time field be compared as text: 1714564800250 ms is
    // 19844 and a half days after the epoch plus 250 ms, hence noon and .250.
    static JsonLinesAnalytics::Clock FixedClock()
    {
        // 2024-05-01T12:00:00.250Z
        return []
        { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1714564800250LL)); };
    }
};

TEST_F(AnalyticsTest, ScreenViewsAndEventsAreJsonLinesUnderThePersistentDataPath)
{
    JsonLinesAnalytics analytics({.clock = FixedClock()});
    EXPECT_EQ(analytics.FilePath(), (folder / "analytics" / "events.jsonl").string());
    analytics.LogScreenView("LoadingUI", "Lobby");
    analytics.LogScreenView("Lobby", "Lobby", {{"loading_time", 2.5f}});
    analytics.LogEvent("matchmake", {{"mode", "race"}, {"party_size", 3}});
    analytics.SetUserProperty("tier", "gold");
    analytics.SetUserId("user-42");

    const auto lines = ReadLines(analytics.FilePath());
    // User properties and user ids take a line each as well, so five calls give five lines.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["time"], "2024-05-01T12:00:00.250Z");
    EXPECT_EQ(lines[0]["event"], "screen_view");
    EXPECT_EQ(lines[0]["params"]["screen_name"], "LoadingUI");
    EXPECT_EQ(lines[0]["params"]["screen_class"], "Lobby");
    EXPECT_DOUBLE_EQ(lines[1]["params"]["loading_time"].get<double>(), 2.5);
    EXPECT_EQ(lines[2]["event"], "matchmake");
    EXPECT_EQ(lines[2]["params"]["party_size"], 3);
    EXPECT_EQ(lines[3]["user_property"], "tier");
    EXPECT_EQ(lines[3]["value"], "gold");
    EXPECT_EQ(lines[4]["user_id"], "user-42");
}

TEST_F(AnalyticsTest, DisabledSinkWritesNothing)
{
    JsonLinesAnalytics analytics({.enabled = false});
    analytics.LogScreenView("LoadingUI", "Level");
    analytics.LogEvent("loading_time", {{"loading_time", 1.0}});
    analytics.SetUserId("x");
    EXPECT_FALSE(analytics.Enabled());
    // The sink still names its file when disabled; the file just never comes into being.
    EXPECT_FALSE(std::filesystem::exists(analytics.FilePath()));
}

TEST_F(AnalyticsTest, InvalidNamesAreDroppedAndTextsStayIntact)
{
    JsonLinesAnalytics analytics({.directory = (folder / "custom").string(), .clock = FixedClock()});
    analytics.LogEvent("");
    analytics.LogEvent("9lives");
    analytics.LogEvent("has space");
    // One character over the limit: 40 letters pass IsValidName below.
    analytics.LogEvent(std::string(41, 'a'));
    // A bad parameter name drops the whole event, not just that parameter.
    analytics.LogEvent("ok_event", {{"bad-name", 1}});
    // Quotes, line breaks and invalid UTF-8 cannot break the line structure.
    analytics.LogEvent("user_level_save", {{"map", "a\"b\nc\xff"}});
    const auto lines = ReadLines(analytics.FilePath());
    ASSERT_EQ(lines.size(), 1u);
    // The quote and line break survive through JSON escaping, while the lone byte FF comes back as
    // U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(lines[0]["params"]["map"], "a\"b\nc\xEF\xBF\xBD");
    EXPECT_TRUE(IAnalytics::IsValidName("loading_time"));
    EXPECT_TRUE(IAnalytics::IsValidName(std::string(40, 'a')));
}

TEST_F(AnalyticsTest, LinesAppendAcrossSinksAndThreads)
{
    {
        JsonLinesAnalytics first({.clock = FixedClock()});
        first.LogEvent("first");
    }
    JsonLinesAnalytics analytics({.clock = FixedClock()});
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&analytics]
            {
                for (int i = 0; i < 50; ++i)
                {
                    analytics.LogEvent("tick", {{"i", i}});
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    const auto lines = ReadLines(analytics.FilePath());
    // One line from the first sink plus 4 threads times 50; fewer would mean that the second sink
    // truncated the file or lost writes.
    ASSERT_EQ(lines.size(), 201u);
    EXPECT_EQ(lines[0]["event"], "first");
}

TEST_F(AnalyticsTest, UnwritableFolderDropsEventsWithoutFailing)
{
    const std::filesystem::path blocker = folder / "blocker";
    std::ofstream(blocker) << "a file where the folder should be";
    // A regular file sits where the parent folder should be, so "sub" cannot be created below it.
    JsonLinesAnalytics analytics({.directory = (blocker / "sub").string()});
    analytics.LogEvent("lost");
    analytics.LogEvent("lost_again");
    EXPECT_FALSE(std::filesystem::exists(analytics.FilePath()));
}

TEST(JsonLinesAnalyticsTime, FormatsUtcWithMilliseconds)
{
    using namespace std::chrono;
    EXPECT_EQ(JsonLinesAnalytics::FormatTime(system_clock::time_point(milliseconds(0))),
              "1970-01-01T00:00:00.000Z");
    // Covers the leap day of a century year, and 999 ms that must not round up to the next second.
    EXPECT_EQ(JsonLinesAnalytics::FormatTime(system_clock::time_point(milliseconds(951782400999LL))),
              "2000-02-29T00:00:00.999Z");
}

TEST(RecordingAnalyticsTest, KeepsWhatItIsGiven)
{
    RecordingAnalytics analytics;
    analytics.LogScreenView("Lobby", "Lobby", {{"loading_time", 0.5f}});
    analytics.LogEvent("bad name");
    analytics.SetUserProperty("tier", "silver");
    const auto entries = analytics.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "screen_view");
    // The screen's name and class come first, so the caller's own parameter is at index 2.
    ASSERT_EQ(entries[0].parameters.size(), 3u);
    EXPECT_EQ(entries[0].parameters[2].name, "loading_time");
    EXPECT_EQ(std::get<double>(entries[0].parameters[2].value), 0.5);
    EXPECT_EQ(entries[1].kind, "user_property");
    analytics.Clear();
    EXPECT_TRUE(analytics.Entries().empty());
}

} // namespace
} // namespace Vantrel::Platform::Services
