/*
 * Runs one complete headless match and reads back the metrics it wrote to disk. SetUp points the
 * persistent data path at a fresh temporary folder and then initialises the metrics manager, so
 * the file holds this match's lines. After the match reaches its game result, the helpers parse
 * that file line by line, pick lines by event name and test single dimensions, and the test
 * compares their number and content with what two rounds among three players must produce.
 */
#include "tests/support/match/MatchFixture.h"

#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "platform/engine/Application.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>

namespace Vantrel::Engine::Testing
{
namespace
{

// The gameplay metrics of a whole match on a dedicated server (the headless build) and two clients with a
// bot: what the phases and mode rules write, as the push at the game result leaves it in the metrics file.
class MatchMetricsTest : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        // A random number in the name keeps the lines of separate runs apart.
        _folder = std::filesystem::temp_directory_path() /
                  ("vantrel-match-metrics-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_folder);
        _previousData = Platform::Application::PersistentDataPath();
        Platform::Application::SetPersistentDataPath(_folder.string());
        // Comes after the path change so that the metrics land in the temporary folder.
        Core::VTMetricsManager::Instance().InitMetrics();
    }
    void TearDown() override
    {
        Platform::Application::SetPersistentDataPath(_previousData);
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, so the base
        // TearDown still runs.
        std::filesystem::remove_all(_folder, ignored);
        MatchFixture::TearDown();
    }

    // A file that does not exist reads as no lines at all, while a line that is not valid JSON
    // throws.
    std::vector<nlohmann::json> Pushed() const
    {
        std::vector<nlohmann::json> lines;
        std::ifstream file(_folder / "metrics" / "metrics.jsonl");
        for (std::string line; std::getline(file, line);)
        {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }
    static std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& lines,
                                             const std::string& event)
    {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& line : lines)
        {
            if (line["event"] == event)
            {
                found.push_back(line);
            }
        }
        return found;
    }
    static bool Has(const nlohmann::json& line, const std::string& dimension)
    {
        const std::string dimensions = line["dimensions"].get<std::string>();
        // Wrapping both sides in separators matches whole dimensions only: "player_count=3" is not
        // found in "player_count=30".
        return ("|" + dimensions + "|").find("|" + dimension + "|") != std::string::npos;
    }

    std::filesystem::path _folder;
    std::string _previousData;
    ScriptedMatchReporter _reporter;
    RecordingResultScreens _screens;
    RecordingRoundResultUI _roundView;
};

TEST_F(MatchMetricsTest, AWholeMatchWritesItsRoundsTheMatchTheWinsAndEveryDeathOnce)
{
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
    // The dedicated server does not play, so two clients and one bot make the three players
    // counted below.
    StartMatch(GameMode::Server, 2, 1, Data::ModeType::Main);
    _reporter.Answer({ResultEntry("user-0", 1, 1, 1, 0.0f), ResultEntry("user-1", 1, 1, 1, 0.0f)});
    const PlayerRef winner = _clients[0]->LocalPlayer();
    LoadAndStart();
    PlayRound(winner);
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    // The same player's second win ends the match, so this round goes to the game result and not
    // to another round result.
    PlayRound(winner);
    ASSERT_GE(StepUntilEntered(GamePhase::GameResult, 60 * 20), 0);

    const std::vector<nlohmann::json> lines = Pushed();
    ASSERT_FALSE(lines.empty()) << "the game result pushes the match's metrics";
    EXPECT_EQ(Named(lines, "round_start").size(), 2u);
    const std::vector<nlohmann::json> rounds = Named(lines, "round_time");
    ASSERT_EQ(rounds.size(), 2u) << "the round result's and the game result's";
    for (const nlohmann::json& round : rounds)
    {
        EXPECT_TRUE(Has(round, "map_key=Vantrel-MatchLevel")) << round.dump();
        EXPECT_TRUE(Has(round, "player_count=3")) << round.dump();
    }
    const std::vector<nlohmann::json> match = Named(lines, "match_time");
    ASSERT_EQ(match.size(), 1u);
    EXPECT_TRUE(Has(match[0], "hero:1=3")) << "three players race hero 1: " << match[0].dump();

    const std::vector<nlohmann::json> wins = Named(lines, "game_win");
    ASSERT_EQ(wins.size(), 3u) << "one per player";
    int won = 0;
    for (const nlohmann::json& win : wins)
    {
        const bool isWinner = win["player"] == winner.ToString();
        EXPECT_EQ(win["value"], isWinner ? "1" : "0") << win.dump();
        EXPECT_TRUE(Has(win, "hero_id=1")) << win.dump();
        won += isWinner ? 1 : 0;
    }
    // If no line carried the winner's name, the loop would expect "0" everywhere and pass; this
    // count catches that.
    EXPECT_EQ(won, 1);
    const std::vector<nlohmann::json> holding = Named(lines, "holding_first");
    ASSERT_EQ(holding.size(), 1u);
    EXPECT_EQ(holding[0]["player"], winner.ToString());
    EXPECT_EQ(Named(lines, "dead_location").size(), 4u) << "two deaths in each of the two rounds";
    EXPECT_TRUE(Problems().empty()) << First(Problems());
}

} // namespace
} // namespace Vantrel::Engine::Testing
