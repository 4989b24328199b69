// Every official level raced windowless against three bots with several seeds, on the shipped movement
// constants: each race ends with its result table, logs no error (the start-up download included), and no
// runner's height leaves the level's bounds by more than a few jump heights (a standing jump rises about 3.6
// units; the bounds are the lowest and highest cells the level fills, tiles and level objects, widened by
// three such jumps).

#include "ProgramProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

constexpr float kJumpHeight = 3.6f;
constexpr float kSlack = 3.0f * kJumpHeight;

struct Bounds
{
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
};

// The lowest and highest cell rows the level text fills, tiles and every level object with a cell.
Bounds CellRows(const std::string& level)
{
    std::ifstream in(fs::path(VANTREL_CONTENT_DIR) / "levels" / (level + ".json"));
    const nlohmann::json text = nlohmann::json::parse(in);
    Bounds rows;
    auto take = [&rows](const nlohmann::json& record)
    {
        if (record.is_object() && record.contains("Grid") && record["Grid"].is_array())
        {
            const float y = record["Grid"][1].get<float>();
            rows.low = std::min(rows.low, y);
            rows.high = std::max(rows.high, y + 1.0f);
        }
    };
    for (const auto& [name, list] : text.items())
    {
        if (!list.is_array())
        {
            continue;
        }
        for (const nlohmann::json& record : list)
        {
            take(record);
            if (record.is_object() && record.contains("TileSaves"))
            {
                for (const nlohmann::json& tile : record["TileSaves"])
                {
                    take(tile);
                }
            }
        }
    }
    return rows;
}

// The lines of the error output the log marks as an error or an exception.
std::vector<std::string> ErrorLines(const std::string& err)
{
    std::vector<std::string> errors;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("[Error] ", 0) == 0 || line.rfind("[Exception] ", 0) == 0)
        {
            errors.push_back(line);
        }
    }
    return errors;
}

struct Sample
{
    std::string runner;
    float x = 0.0f;
    float y = 0.0f;
};

// Every runner's place in every line the race prints once a second.
std::vector<Sample> Samples(const std::string& out)
{
    std::vector<Sample> samples;
    const std::regex runner(R"(\| (\S+) cp -?\d+ rank -?\d+ x (-?\d+(?:\.\d+)?) y (-?\d+(?:\.\d+)?))");
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
    {
        for (std::sregex_iterator it(line.begin(), line.end(), runner), end; it != end; ++it)
        {
            samples.push_back({(*it)[1], std::stof((*it)[2]), std::stof((*it)[3])});
        }
    }
    return samples;
}

class OfficialLevelCourse : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        _home = fs::temp_directory_path() / ("vantrel-course-" + std::to_string(std::random_device()()));
        fs::create_directories(_home);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(_home, ignored);
    }

    Vantrel::Testing::ProgramOutcome Race(const std::string& level, int seed) const
    {
        return Vantrel::Testing::RunProgram(
            VANTREL_CLIENT_PROGRAM, {"--level", level, "--seed", std::to_string(seed), "--windowless"}, _home,
            {{"VANTREL_CONTENT_DIR", VANTREL_CONTENT_DIR},
             {"VANTREL_BUILT_CONTENT_DIR", VANTREL_BUILT_CONTENT_DIR}});
    }

    fs::path _home;
};

TEST_P(OfficialLevelCourse, EveryRaceEndsWithItsResultLogsNoErrorAndKeepsItsRunnersWithinTheLevel)
{
    const std::string level = GetParam();
    const Bounds rows = CellRows(level);
    ASSERT_LT(rows.low, rows.high) << "the level fills cells";
    for (const int seed : {6, 7, 11, 23})
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Vantrel::Testing::ProgramOutcome race = Race(level, seed);
        ASSERT_EQ(race.status, 0) << race.out << race.err;
        EXPECT_NE(race.out.find("Result ("), std::string::npos) << race.out;
        const std::vector<std::string> errors = ErrorLines(race.err);
        EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
        const std::vector<Sample> samples = Samples(race.out);
        ASSERT_FALSE(samples.empty()) << race.out;
        for (const Sample& s : samples)
        {
            EXPECT_GT(s.y, rows.low - kSlack) << s.runner << " at x " << s.x;
            EXPECT_LT(s.y, rows.high + kSlack) << s.runner << " at x " << s.x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, OfficialLevelCourse,
                         ::testing::Values("first-steps", "meadow_dash", "harbour_hop", "sky_sprint",
                                           "crown_court", "falling_isles", "tutorial_course", "ember_works"),
                         [](const auto& info)
                         {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
