/*
 * Runs the launcher against a small shell script in place of a real server, so real processes are
 * started, watched and ended. The fixture writes the script and the launcher's options into a test
 * folder, and the tests learn what was started from the log file each session writes there. They
 * check the command line, ending one session by name, ending what still runs when the launcher is
 * destroyed, and a program that does not exist.
 */
#include "tests/support/localservices/LocalServicesHarness.h"
#include "tests/support/process/WaitFor.h"
#include "tools/localservices/DedicatedServerLauncher.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantrel::LocalServices
{
namespace
{

namespace fs = std::filesystem;
using Testing::WaitFor;

// Every wait on the started processes ends by this bound.
constexpr double kLauncherSeconds = 30.0;

// A stand-in server program: prints its pid and arguments, then waits to be ended.
class DedicatedServerLauncherFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = Testing::LocalServices::TestFolder("vantrel-launcher");
        // Clears what a run that ended before its TearDown may have left, so an old log cannot
        // answer for a new session.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        _program = _folder / "server.sh";
        // The exec replaces the shell by sleep under the same pid, so the pid printed first is
        // that of the process which has to end.
        std::ofstream(_program) << "#!/bin/sh\necho \"pid $$\"\necho \"args $*\"\nexec sleep 600\n";
        ::chmod(_program.c_str(), 0755);
        _options.program = _program;
        _options.orchestratorAddress = "http://127.0.0.1:8300";
        _options.directoryAddress = "127.0.0.1:8400";
        _options.logFolder = _folder / "logs";
    }
    void TearDown() override { fs::remove_all(_folder); }

    // The value after `key` on the first line of a session's log that starts with it; waits for the line.
    std::string LogValue(const std::string& session, const std::string& key) const
    {
        std::string value;
        // The log is opened afresh on each try, since the server writes it in its own time and it
        // may not exist yet. With the key "pid", the line "pid 4242" gives "4242"; if the wait
        // runs out, the value stays empty.
        WaitFor(
            [&]
            {
                std::ifstream in(_options.logFolder / (session + ".log"));
                std::string line;
                while (std::getline(in, line))
                {
                    if (line.rfind(key + " ", 0) == 0)
                    {
                        value = line.substr(key.size() + 1);
                        return true;
                    }
                }
                return false;
            },
            kLauncherSeconds);
        return value;
    }

    // Signal 0 delivers nothing and only asks whether the pid exists. A refusal for lack of
    // permission still means that it does, and so does an ended child nobody has waited for.
    static bool Alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

    static MatchAllocation Allocation(const std::string& session)
    {
        MatchAllocation allocation;
        allocation.session = session;
        return allocation;
    }

    fs::path _folder;
    fs::path _program;
    DedicatedServerLauncher::Options _options;
};

TEST_F(DedicatedServerLauncherFixture, StartsTheServerUnderItsSessionNameAndEndsIt)
{
    DedicatedServerLauncher launcher(_options);
    launcher.Launch(Allocation("local-match-1"));
    const auto arguments = LogValue("local-match-1", "args");
    EXPECT_NE(arguments.find("-server-id local-match-1 -session local-match-1"), std::string::npos)
        << arguments;
    EXPECT_NE(arguments.find("-orchestrator-address http://127.0.0.1:8300"), std::string::npos);
    EXPECT_NE(arguments.find("-session-directory 127.0.0.1:8400"), std::string::npos);
    EXPECT_NE(arguments.find("-listen-address 127.0.0.1"), std::string::npos);
    std::istringstream words(arguments);
    std::string word;
    // Stays 0 when the arguments hold no -port, which fails the range check below.
    int port = 0;
    while (words >> word)
    {
        if (word == "-port")
        {
            words >> port;
        }
    }
    EXPECT_GT(port, 0);
    EXPECT_LE(port, 65535);
    EXPECT_EQ(launcher.Running(), (std::vector<std::string>{"local-match-1"}));

    launcher.End("local-match-1");
    // End is followed by a wait, as the session may stay listed for a while after the call.
    EXPECT_TRUE(WaitFor([&] { return launcher.Running().empty(); }, kLauncherSeconds));
    launcher.End("local-match-1"); // gone already: nothing happens
}

TEST_F(DedicatedServerLauncherFixture, TheServersStillRunningEndWithTheLauncher)
{
    pid_t pid = 0;
    {
        DedicatedServerLauncher launcher(_options);
        launcher.Launch(Allocation("local-match-2"));
        // The leading "0" turns an empty log value into 0 instead of an exception from stoi, so a
        // missing line fails the assertion below; "04242" still reads as 4242.
        pid = static_cast<pid_t>(std::stoi("0" + LogValue("local-match-2", "pid")));
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(Alive(pid));
    }
    // There is no wait here: the launcher's destructor has to return only once the process has
    // ended and been reaped, as an unreaped one would still count as alive.
    EXPECT_FALSE(Alive(pid));
}

TEST_F(DedicatedServerLauncherFixture, AProgramThatCannotStartIsReported)
{
    _options.program = _folder / "missing";
    DedicatedServerLauncher launcher(_options);
    EXPECT_THROW(launcher.Launch(Allocation("local-match-3")), std::runtime_error);
    EXPECT_TRUE(launcher.Running().empty());
}

} // namespace
} // namespace Vantrel::LocalServices
