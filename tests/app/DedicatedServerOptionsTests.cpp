// The dedicated server's configuration as its process reads it: every option's default, the values given,
// the session properties as integers or texts, our port and expected players, and the values that stop the
// server before it starts (exit status 2, naming the option).

#include "ProgramProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

class DedicatedServerOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _home = fs::temp_directory_path() / ("vantrel-server-" + std::to_string(std::random_device()()));
        fs::create_directories(_home);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(_home, ignored);
    }
    Vantrel::Testing::ProgramOutcome Serve(const std::vector<std::string>& arguments) const
    {
        return Vantrel::Testing::RunProgram(VANTREL_SERVER_PROGRAM, arguments, _home,
                                            {{"VANTREL_CONTENT_DIR", (_home / "content").string()}});
    }

    fs::path _home;
};

TEST_F(DedicatedServerOptions, TheConfigurationTakesTheGivenValuesAndKeepsTheDefaultsOfTheOthers)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases = {
        {{"-players", "u0"},
         {"SessionName=, Region=, SessionProperties=]", "port 27015, expected players: u0"}},
        {{"-players", "u0", "-session", "room7", "-region", "eu", "-Pmode", "3", "-Plabel", "night",
          "-Pcount", "12.5"},
         {"SessionName=room7, Region=eu, SessionProperties=mode=3, label=night, count=12.5, ]"}},
        {{"-port", "4100", "-players", "uid-a,uid-b", "-stage", "prod", "-verbose", "TRUE"},
         {"port 4100, expected players: uid-a, uid-b"}},
        // In last place an option has no value and keeps its default.
        {{"-players", "u0", "-session", "room7", "-mapName"}, {"SessionName=room7,"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments.empty() ? std::string("no options") : c.arguments.front());
        const auto run = Serve(c.arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        for (const std::string& line : c.logged)
        {
            EXPECT_NE(run.err.find(line), std::string::npos) << line << "\n" << run.err;
        }
    }
}

TEST_F(DedicatedServerOptions, AValueTheConfigurationCannotTakeStopsTheServerBeforeItStarts)
{
    struct Case
    {
        std::vector<std::string> arguments;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"-stage", "staging"}, "-stage names no stage: \"staging\""},
        {{"-Pmode", "1", "-Pmode", "2"}, "the session property \"mode\" is given twice"},
        {{"-port", "70000"}, "-port takes a port number from 1 to 65535"},
        {{"-port", "x1"}, "-port takes a port number from 1 to 65535"},
        {{"-players", "uid-a,,uid-b"}, "-players takes user ids separated by commas"},
        // A user id the server would let in under a name that forges log lines or splits records.
        {{"-players", "uid-a,uid\nb"},
         "-players takes user ids of at most 64 printable bytes without spaces, "
         "commas or colons, not \"uid\\x0Ab\""},
        {{"-players", "uid a"}, "without spaces, commas or colons, not \"uid a\""},
        {{"-players", "uid:a"}, "without spaces, commas or colons, not \"uid:a\""},
        {{"-players", std::string(65, 'u')}, "-players takes user ids of at most 64 printable bytes"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        const auto run = Serve(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(_home / "data" / "vantrel" / "DebugHistory")) << "a refused run started";
    }
}

} // namespace
