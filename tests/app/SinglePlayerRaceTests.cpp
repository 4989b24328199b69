// The client's main job run as a real process without a display: a single-player race on an official level
// against three bots, the local runner driven by the bot rules, printed once a second and ended with the
// match's result table; the same seed gives the same table, and a level file that the game cannot race is
// refused before any session starts.

#include "ProgramProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

using RaceRun = Vantrel::Testing::ProgramOutcome;

struct ResultRow
{
    int place = 0;
    std::string runner;
    std::string kind;
    int wins = 0;
    int lastRank = 0;
    int lives = 0;
    std::optional<double> score; // none ("-") in a mode without a score
};

// The result table's text (from its heading to the end) and its rows.
std::string ResultText(const std::string& out)
{
    const std::size_t at = out.find("Result (");
    return at == std::string::npos ? std::string() : out.substr(at);
}

std::vector<ResultRow> ResultRows(const std::string& out)
{
    std::vector<ResultRow> rows;
    std::istringstream lines(ResultText(out));
    const std::regex row(
        R"(^\s*(\d+) \| (.+?)\s*\| (bot|human)\s*\|\s*(\d+) \|\s*(\d+) \|\s*(\d+) \|\s*([0-9.]+|-)\s*$)");
    for (std::string line; std::getline(lines, line);)
    {
        std::smatch match;
        if (std::regex_match(line, match, row))
        {
            rows.push_back({std::stoi(match[1]), match[2], match[3], std::stoi(match[4]), std::stoi(match[5]),
                            std::stoi(match[6]),
                            match[7] == "-" ? std::nullopt : std::optional<double>(std::stod(match[7]))});
        }
    }
    return rows;
}

class SinglePlayerRace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _home = fs::temp_directory_path() / ("vantrel-race-" + std::to_string(std::random_device()()));
        fs::create_directories(_home);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(_home, ignored);
    }

    // The client with the arguments, its data folder under this test's folder, the shipped content and no
    // display.
    RaceRun Race(const std::vector<std::string>& arguments) const
    {
        return Vantrel::Testing::RunProgram(VANTREL_CLIENT_PROGRAM, arguments, _home,
                                            {{"VANTREL_CONTENT_DIR", VANTREL_CONTENT_DIR},
                                             {"VANTREL_BUILT_CONTENT_DIR", VANTREL_BUILT_CONTENT_DIR}});
    }

    fs::path _home;
};

// An official level and the name of its mode as the race prints it.
struct OfficialLevel
{
    const char* level;
    const char* mode;
};

std::string LevelTestName(const ::testing::TestParamInfo<OfficialLevel>& info)
{
    std::string name = info.param.level;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class OfficialEliminationLevel : public SinglePlayerRace, public ::testing::WithParamInterface<OfficialLevel>
{
};

TEST_P(OfficialEliminationLevel, EndsWithTheMatchsResultTableAndTheSameSeedGivesTheSameTable)
{
    const std::string level = GetParam().level;
    const std::string mode = GetParam().mode;
    const RaceRun first = Race({"--level", level, "--seed", "7", "--windowless"});
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_NE(first.out.find("Race on " + level + " (" + mode + "), seed 7"), std::string::npos) << first.out;
    // The race is printed once a second: its time, then every runner's checkpoint and rank.
    EXPECT_TRUE(std::regex_search(first.out, std::regex(R"(\n\s*1\.0s \| Player cp \d+ rank \d+)")))
        << first.out;
    EXPECT_NE(first.out.find("phase Running"), std::string::npos);
    EXPECT_NE(first.out.find("Result (" + mode + ")"), std::string::npos) << first.out;

    const std::vector<ResultRow> rows = ResultRows(first.out);
    ASSERT_EQ(rows.size(), 4u) << ResultText(first.out);
    int humans = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(rows[i].runner);
        EXPECT_EQ(rows[i].place, static_cast<int>(i) + 1);
        humans += rows[i].kind == "human" ? 1 : 0;
        // The elimination modes rank by the lives kept, and the winner alone keeps any.
        if (i > 0)
        {
            EXPECT_LE(rows[i].lives, rows[i - 1].lives);
        }
        EXPECT_GE(rows[i].lastRank, 1) << "every runner was ranked in the race";
        EXPECT_LE(rows[i].lastRank, 4);
    }
    EXPECT_EQ(humans, 1) << "the local player and three bots";
    EXPECT_EQ(rows.front().lives > 0 ? 1 : 0, 1) << ResultText(first.out);
    // Every round has one winner (its survivor, or the runner at the goal), and these modes keep no score.
    int wins = 0;
    for (const ResultRow& row : rows)
    {
        wins += row.wins;
        EXPECT_FALSE(row.score.has_value()) << row.runner;
    }
    std::size_t rounds = 1;
    for (std::size_t at = first.out.find("phase RoundResult"); at != std::string::npos;
         at = first.out.find("phase RoundResult", at + 1))
    {
        ++rounds;
    }
    EXPECT_EQ(wins, static_cast<int>(rounds)) << ResultText(first.out);

    const RaceRun again = Race({"--level", level, "--seed", "7", "--windowless"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(ResultText(again.out), ResultText(first.out));
}

// The official levels of the elimination modes.
INSTANTIATE_TEST_SUITE_P(
    Levels, OfficialEliminationLevel,
    ::testing::Values(OfficialLevel{"first-steps", "Main"}, OfficialLevel{"meadow_dash", "Main"},
                      OfficialLevel{"harbour_hop", "Main"}, OfficialLevel{"tutorial_course", "Main"},
                      OfficialLevel{"ember_works", "Main"}, OfficialLevel{"falling_isles", "FallingSky"}),
    LevelTestName);

class OfficialTimeAttackLevel : public SinglePlayerRace, public ::testing::WithParamInterface<const char*>
{
};

// A time attack ends when the first runner reaches the goal: that runner alone wins, with its time as its
// score, and nobody loses a life.
TEST_P(OfficialTimeAttackLevel, EndsAtTheGoalWithTheFirstRunnersTime)
{
    const std::string level = GetParam();
    const RaceRun first = Race({"--level", level, "--seed", "7", "--windowless"});
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_NE(first.out.find("Race on " + level + " (TimeAttack), seed 7"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("phase Running"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("Result (TimeAttack)"), std::string::npos) << first.out;

    const std::vector<ResultRow> rows = ResultRows(first.out);
    ASSERT_EQ(rows.size(), 4u) << ResultText(first.out);
    int humans = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(rows[i].runner);
        EXPECT_EQ(rows[i].place, static_cast<int>(i) + 1);
        humans += rows[i].kind == "human" ? 1 : 0;
        EXPECT_EQ(rows[i].wins, i == 0 ? 1 : 0) << "the first at the goal alone wins";
        EXPECT_EQ(rows[i].lives, rows.front().lives) << "no life is lost in a time attack";
        EXPECT_GE(rows[i].lastRank, 1) << "every runner was ranked in the race";
        EXPECT_LE(rows[i].lastRank, 4);
    }
    ASSERT_TRUE(rows.front().score.has_value());
    EXPECT_GT(*rows.front().score, 0.0) << "the winner's time";
    EXPECT_EQ(humans, 1) << "the local player and three bots";

    const RaceRun again = Race({"--level", level, "--seed", "7", "--windowless"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(ResultText(again.out), ResultText(first.out));
}

INSTANTIATE_TEST_SUITE_P(Levels, OfficialTimeAttackLevel, ::testing::Values("sky_sprint"),
                         [](const auto& info) { return std::string(info.param); });

class OfficialCrownChaserLevel : public SinglePlayerRace, public ::testing::WithParamInterface<const char*>
{
};

// A crown-chaser race, with its crown and its shooters' looks, ends when its round timer runs out, whoever
// holds the crown; the bots reach the crown and carry it, so the winner has scored; the table is in score
// order and every runner keeps its lives, since no death costs one in this mode.
TEST_P(OfficialCrownChaserLevel, EndsByItsRoundTimerWithTheTableInScoreOrder)
{
    const std::string level = GetParam();
    const RaceRun first = Race({"--level", level, "--seed", "7", "--windowless"});
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_NE(first.out.find("Race on " + level + " (CrownChaser), seed 7"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("phase Running"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("Result (CrownChaser)"), std::string::npos) << first.out;
    const std::string logged = first.out + first.err;
    EXPECT_EQ(logged.find("No crown appeared"), std::string::npos)
        << "the crown is there for its introduction";
    EXPECT_EQ(logged.find("material \""), std::string::npos) << "the shooters' materials load";
    EXPECT_EQ(logged.find("[Exception]"), std::string::npos) << logged;

    const std::vector<ResultRow> rows = ResultRows(first.out);
    ASSERT_EQ(rows.size(), 4u) << ResultText(first.out);
    int humans = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(rows[i].runner);
        EXPECT_EQ(rows[i].place, static_cast<int>(i) + 1);
        humans += rows[i].kind == "human" ? 1 : 0;
        ASSERT_TRUE(rows[i].score.has_value());
        if (i > 0)
        {
            EXPECT_LE(*rows[i].score, *rows[i - 1].score);
        }
        EXPECT_EQ(rows[i].lives, rows.front().lives) << "no life is lost in a crown chase";
        EXPECT_GE(rows[i].lastRank, 1) << "every runner was ranked in the race";
        EXPECT_LE(rows[i].lastRank, 4);
    }
    EXPECT_EQ(humans, 1) << "the local player and three bots";
    EXPECT_GT(rows.front().score.value_or(0.0), 0.0) << "the winner carried the crown while the race ran";

    const RaceRun again = Race({"--level", level, "--seed", "7", "--windowless"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(ResultText(again.out), ResultText(first.out));
}

INSTANTIATE_TEST_SUITE_P(Levels, OfficialCrownChaserLevel, ::testing::Values("crown_court"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(SinglePlayerRace, AUsersLevelFileIsCheckedInstalledAndRaced)
{
    const fs::path file = _home / "mine" / "my-track.km";
    fs::create_directories(file.parent_path());
    fs::copy_file(fs::path(VANTREL_BUILT_CONTENT_DIR) / "levels" / "first-steps.km", file);
    const RaceRun run = Race({"--level", file.string(), "--seed", "3", "--windowless"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Race on my-track (Main), seed 3"), std::string::npos) << run.out;
    EXPECT_EQ(ResultRows(run.out).size(), 4u) << ResultText(run.out);
    EXPECT_TRUE(fs::exists(_home / "data" / "vantrel" / "maps" / "Vantrel" / "my-track.km"));
}

TEST_F(SinglePlayerRace, ALevelTheGameCannotRaceIsRefusedBeforeTheSessionStarts)
{
    const fs::path levels = _home / "levels";
    fs::create_directories(levels / "folder.km");
    std::ofstream(levels / "garbage.km", std::ios::binary) << "not a level file at all";
    std::ofstream(levels / "empty.km", std::ios::binary);
    {
        // A level file cut short.
        const std::string whole = Vantrel::Testing::ReadWholeFile(fs::path(VANTREL_BUILT_CONTENT_DIR) /
                                                                  "levels" / "first-steps.km");
        std::ofstream(levels / "short.km", std::ios::binary) << whole.substr(0, whole.size() / 2);
        // The official level's own bytes under its name, from elsewhere.
        std::ofstream(levels / "first-steps.km", std::ios::binary) << whole;
    }
    struct Case
    {
        std::string level;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {(levels / "garbage.km").string(), "is not a level file this game reads"},
        {(levels / "empty.km").string(), "is not a level file this game reads"},
        {(levels / "short.km").string(), "is not a level file this game reads"},
        {(levels / "folder.km").string(), "is not a regular file"},
        {(levels / "missing.km").string(), "does not exist"},
        {(levels / "first-steps.km").string(), "is named like the official level 'first-steps'"},
        {"no-such-level", "there is no official level 'no-such-level'"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        const RaceRun run = Race({"--level", c.level, "--seed", "1"});
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.err.find("The race cannot start: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("phase "), std::string::npos) << "no match was entered";
    }
}

TEST_F(SinglePlayerRace, RaceOptionsAreListedAndAMalformedOneIsRefused)
{
    const RaceRun help = Race({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--level", "--seed", "--windowless"})
    {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--seed", "soon"}, std::vector<std::string>{"--seed", "99999999999"},
          std::vector<std::string>{"--level", ""}})
    {
        const RaceRun run = Race(arguments);
        EXPECT_EQ(run.status, 2) << arguments.front();
        EXPECT_NE(run.err.find(arguments.front()), std::string::npos) << run.err;
    }
}

} // namespace
