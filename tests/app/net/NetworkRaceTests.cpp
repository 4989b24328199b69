// The race over the network, with the real programs as processes on 127.0.0.1: a dedicated server of an
// official level and windowless clients that join it with their user ids over ENet. The programs print the
// same result table; a client that goes mid-race leaves the race to end for the others; a user id the
// server does not expect is turned away, and a level the server cannot serve stops it at once.

#include "tests/support/process/PeerProcess.h"
#include "tests/support/process/WaitFor.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <netinet/in.h>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Vantrel::Testing::PeerProcess;
using Vantrel::Testing::WaitFor;

// Every wait of these tests ends by this bound at the latest.
constexpr double RaceSeconds = 300.0;

// A UDP port on 127.0.0.1 that was free a moment ago.
std::uint16_t FreeUdpPort()
{
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    std::uint16_t port = 0;
    if (socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    {
        port = ntohs(address.sin_port);
    }
    if (socket >= 0)
    {
        ::close(socket);
    }
    return port;
}

std::string ReadWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The result table's text, from its heading to the end of its rows.
std::string ResultText(const std::string& out)
{
    const std::size_t at = out.find("Result (");
    if (at == std::string::npos)
    {
        return {};
    }
    std::string table;
    std::istringstream lines(out.substr(at));
    const std::regex row(R"(^\s*\d+ \| .*$)");
    std::string line;
    std::getline(lines, line);
    table = line + "\n";
    std::getline(lines, line);
    table += line + "\n";
    while (std::getline(lines, line) && std::regex_match(line, row))
    {
        table += line + "\n";
    }
    return table;
}

int RowCount(const std::string& table)
{
    int rows = 0;
    for (std::size_t at = table.find('\n'); at != std::string::npos; at = table.find('\n', at + 1))
    {
        ++rows;
    }
    return rows - 2;
}

// One program run in a folder of its own (its data and its error output there), without a display.
class Program
{
public:
    Program(const fs::path& home, const char* program, const std::vector<std::string>& arguments)
        : _home(home)
    {
        fs::create_directories(home);
        std::vector<std::string> command{"/bin/sh",
                                         "-c",
                                         "cd \"$0\" || exit 127; echo $$ >pid; exec \"$@\" 2>stderr",
                                         home.string(),
                                         "/usr/bin/env",
                                         "-u",
                                         "DISPLAY",
                                         "-u",
                                         "WAYLAND_DISPLAY",
                                         "HOME=" + home.string(),
                                         "XDG_DATA_HOME=" + (home / "data").string(),
                                         std::string("VANTREL_CONTENT_DIR=") + VANTREL_CONTENT_DIR,
                                         std::string("VANTREL_BUILT_CONTENT_DIR=") +
                                             VANTREL_BUILT_CONTENT_DIR,
                                         program};
        command.insert(command.end(), arguments.begin(), arguments.end());
        _process = std::make_unique<PeerProcess>(command);
    }

    PeerProcess& Process() { return *_process; }
    // Ends the program at once, as a crash or a pulled cable would.
    void Kill() const
    {
        const std::string pid = ReadWholeFile(_home / "pid");
        ASSERT_FALSE(pid.empty());
        ::kill(static_cast<pid_t>(std::stol(pid)), SIGKILL);
    }
    bool Running() { return _process->Pump(); }
    const std::string& Out() const { return _process->Output(); }
    std::string Err() const { return ReadWholeFile(_home / "stderr"); }
    std::string Shown() const { return "--- out:\n" + Out() + "--- err (tail):\n" + Tail(Err()); }

private:
    static std::string Tail(const std::string& text)
    {
        return text.size() > 4000 ? text.substr(text.size() - 4000) : text;
    }

    fs::path _home;
    std::unique_ptr<PeerProcess> _process;
};

class NetworkRace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _home = fs::temp_directory_path() / ("vantrel-net-race-" + std::to_string(std::random_device()()));
        fs::create_directories(_home);
        _port = FreeUdpPort();
        ASSERT_NE(_port, 0);
    }
    void TearDown() override
    {
        _programs.clear();
        std::error_code ignored;
        fs::remove_all(_home, ignored);
    }

    Program& Server(const std::string& level, const std::string& players)
    {
        return Start("server", VANTREL_SERVER_PROGRAM,
                     {"-port", std::to_string(_port), "-listen-address", "127.0.0.1", "-session", "net-race",
                      "-mapName", level, "-players", players, "-enable-bots", "true", "-quit-wait-seconds",
                      "20"});
    }
    Program& Client(const std::string& uid)
    {
        return Start(uid, VANTREL_CLIENT_PROGRAM,
                     {"-connect", "127.0.0.1:" + std::to_string(_port), "-uid", uid, "-session", "net-race",
                      "--windowless", "--seed", "5"});
    }
    // Waits until every program has exited; false when one still runs after the bound.
    bool AllEnd()
    {
        return WaitFor(
            [this]
            {
                bool running = false;
                for (const auto& program : _programs)
                {
                    running = program->Running() || running;
                }
                return !running;
            },
            RaceSeconds);
    }

    fs::path _home;
    std::uint16_t _port = 0;

private:
    Program& Start(const std::string& name, const char* program, const std::vector<std::string>& arguments)
    {
        _programs.push_back(std::make_unique<Program>(_home / name, program, arguments));
        return *_programs.back();
    }

    std::vector<std::unique_ptr<Program>> _programs;
};

TEST_F(NetworkRace, TheServerAndTwoClientsRaceFirstStepsToTheSameResultTable)
{
    Program& server = Server("first-steps", "alice,bob");
    Program& alice = Client("alice");
    Program& bob = Client("bob");
    ASSERT_TRUE(AllEnd()) << "the race did not end within " << RaceSeconds << " s\n"
                          << server.Shown() << alice.Shown() << bob.Shown();

    EXPECT_EQ(server.Process().ExitCode(), 0) << server.Shown();
    EXPECT_EQ(alice.Process().ExitCode(), 0) << alice.Shown();
    EXPECT_EQ(bob.Process().ExitCode(), 0) << bob.Shown();
    const std::string table = ResultText(server.Out());
    ASSERT_EQ(RowCount(table), 4) << server.Shown();
    EXPECT_EQ(ResultText(alice.Out()), table) << alice.Shown();
    EXPECT_EQ(ResultText(bob.Out()), table) << bob.Shown();
    // Both players by their user ids, and two bots in the empty seats.
    EXPECT_TRUE(std::regex_search(table, std::regex(R"(\| alice\s+\| human)"))) << table;
    EXPECT_TRUE(std::regex_search(table, std::regex(R"(\| bob\s+\| human)"))) << table;
    const std::regex bot(R"(\| bot\s+\|)");
    EXPECT_EQ(std::distance(std::sregex_iterator(table.begin(), table.end(), bot), std::sregex_iterator()), 2)
        << table;
    // The clients print the race once a second.
    EXPECT_TRUE(std::regex_search(alice.Out(), std::regex(R"(\n\s*1\.0s \| )"))) << alice.Out();
}

TEST_F(NetworkRace, AClientKilledMidRaceLeavesTheRaceToEndForTheOtherAndTheServer)
{
    Program& server = Server("first-steps", "alice,bob");
    Program& alice = Client("alice");
    Program& bob = Client("bob");
    // Bob goes three seconds into the race.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            server.Running();
            alice.Running();
            return !bob.Running() || std::regex_search(bob.Out(), std::regex(R"(\n\s*3\.0s \| )"));
        },
        RaceSeconds))
        << server.Shown() << bob.Shown();
    ASSERT_TRUE(bob.Running()) << "bob ended before the race ran three seconds\n" << bob.Shown();
    bob.Kill();
    ASSERT_TRUE(AllEnd()) << "the race did not end within " << RaceSeconds << " s\n"
                          << server.Shown() << alice.Shown();

    EXPECT_EQ(server.Process().ExitCode(), 0) << server.Shown();
    EXPECT_EQ(alice.Process().ExitCode(), 0) << alice.Shown();
    const std::string table = ResultText(server.Out());
    ASSERT_GE(RowCount(table), 3) << server.Shown();
    EXPECT_EQ(ResultText(alice.Out()), table) << alice.Shown();
    EXPECT_TRUE(std::regex_search(table, std::regex(R"(\| alice\s+\| human)"))) << table;
}

TEST_F(NetworkRace, AUserIdTheServerDoesNotExpectIsTurnedAway)
{
    Program& server = Server("first-steps", "alice");
    Program& mallory = Client("mallory");
    ASSERT_TRUE(WaitFor(
        [&]
        {
            server.Running();
            return !mallory.Running();
        },
        RaceSeconds))
        << mallory.Shown();
    EXPECT_NE(mallory.Process().ExitCode(), 0) << mallory.Shown();
    EXPECT_EQ(ResultText(mallory.Out()), "") << mallory.Shown();
    EXPECT_TRUE(std::regex_search(mallory.Err(), std::regex("connection to the server .* was lost|refused")))
        << mallory.Shown();
    EXPECT_TRUE(server.Running()) << "the server still waits for its player\n" << server.Shown();
}

TEST_F(NetworkRace, AServerOfALevelThatIsNotOfficialStopsAtOnce)
{
    for (const std::string level : {"no-such-level", "../first-steps"})
    {
        SCOPED_TRACE(level);
        Program& server = Server(level, "alice");
        ASSERT_TRUE(WaitFor([&] { return !server.Running(); }, RaceSeconds)) << server.Shown();
        EXPECT_EQ(server.Process().ExitCode(), 1) << server.Shown();
        EXPECT_NE(server.Err().find("The server cannot start"), std::string::npos) << server.Shown();
    }
}

} // namespace
