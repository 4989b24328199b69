#pragma once

// The race programs as processes on 127.0.0.1 for the network tests: each program in a folder of its own,
// without a display, and a fixture that starts a dedicated server and its clients over ENet on a free port
// and waits, within a bound, for all of them to end. The window tests start a windowed client of their own
// against the fixture's server. A test target that includes it defines VANTREL_CLIENT_PROGRAM,
// VANTREL_SERVER_PROGRAM, VANTREL_CONTENT_DIR and VANTREL_BUILT_CONTENT_DIR and links vantrel_test_process.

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

namespace Vantrel::Testing::Net
{

namespace fs = std::filesystem;

// Every wait of these tests ends by this bound at the latest.
constexpr double RaceSeconds = 300.0;

// Whether a UDP socket can bind the port on 127.0.0.1 (0: any port; the bound one is then written back).
inline bool BindsUdp(std::uint16_t& port)
{
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket < 0)
    {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(socket);
    if (bound)
    {
        port = ntohs(address.sin_port);
    }
    return bound;
}

// A UDP port on 127.0.0.1 that was free a moment ago. It is drawn below the kernel's ephemeral range, so
// that no client socket of another case (ENet and gRPC clients take ephemeral ports) can take it before the
// program it is meant for binds it; only when none there is free does the kernel pick one.
inline std::uint16_t FreeUdpPort()
{
    std::mt19937 draw(std::random_device{}());
    std::uniform_int_distribution<int> below(20000, 32000);
    for (int attempt = 0; attempt < 64; ++attempt)
    {
        std::uint16_t port = static_cast<std::uint16_t>(below(draw));
        if (BindsUdp(port))
        {
            return port;
        }
    }
    std::uint16_t any = 0;
    return BindsUdp(any) ? any : 0;
}

inline std::string ReadWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The result table's text, from its heading to the end of its rows.
inline std::string ResultText(const std::string& out)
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

inline int RowCount(const std::string& table)
{
    int rows = 0;
    for (std::size_t at = table.find('\n'); at != std::string::npos; at = table.find('\n', at + 1))
    {
        ++rows;
    }
    return rows - 2;
}

// One program run in a folder of its own (its error output there, and its data unless `data` names a
// data folder it shares with others), without a display.
class Program
{
public:
    Program(const fs::path& home, const char* program, const std::vector<std::string>& arguments,
            const fs::path& data = {})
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
                                         "XDG_DATA_HOME=" + (data.empty() ? home / "data" : data).string(),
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

// Waits until the server program has opened its session and listens (or has ended); false when it ends
// first or the bound passes. A client started earlier may find nobody listening under load.
inline bool WaitUntilServing(Program& server)
{
    return WaitFor(
               [&] {
                   return !server.Running() ||
                          server.Err().find("start game- result: True") != std::string::npos;
               },
               RaceSeconds) &&
           server.Running();
}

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

    Program& Server(const std::string& level, const std::string& players,
                    const std::vector<std::string>& more = {})
    {
        return ServerOn(_port, "server", level, players, more);
    }
    Program& ServerOn(std::uint16_t port, const std::string& name, const std::string& level,
                      const std::string& players, const std::vector<std::string>& more = {})
    {
        std::vector<std::string> arguments{"-port",
                                           std::to_string(port),
                                           "-listen-address",
                                           "127.0.0.1",
                                           "-session",
                                           "net-race",
                                           "-mapName",
                                           level,
                                           "-players",
                                           players,
                                           "-enable-bots",
                                           "true",
                                           "-quit-wait-seconds",
                                           "20"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return Start(name, VANTREL_SERVER_PROGRAM, arguments);
    }
    Program& Client(const std::string& uid, const std::vector<std::string>& more = {})
    {
        return ClientOf(_port, uid, uid, more);
    }
    // `name` is the client's folder (a second client of the same user id needs another).
    Program& ClientOf(std::uint16_t port, const std::string& name, const std::string& uid,
                      const std::vector<std::string>& more = {})
    {
        std::vector<std::string> arguments{"-connect",
                                           "127.0.0.1:" + std::to_string(port),
                                           "-uid",
                                           uid,
                                           "-session",
                                           "net-race",
                                           "--windowless",
                                           "--seed",
                                           "5"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return Start(name, VANTREL_CLIENT_PROGRAM, arguments);
    }
    // Waits until the condition holds, reading every program's output meanwhile (so that none stalls on
    // it); false when it still does not hold after the bound.
    template <class Condition> bool Until(Condition condition)
    {
        return WaitFor(
            [&]
            {
                PumpAll();
                return condition();
            },
            RaceSeconds);
    }
    // Waits until every program has exited; false when one still runs after the bound.
    bool AllEnd()
    {
        return Until([this] { return !PumpAll(); });
    }

    // Every program started from now on keeps its data in this folder (none: each in its own).
    void ShareDataFolder(const fs::path& data) { _sharedData = data; }

    // Any program, with the given arguments only, in the folder `name`.
    Program& Start(const std::string& name, const char* program, const std::vector<std::string>& arguments)
    {
        _programs.push_back(std::make_unique<Program>(_home / name, program, arguments, _sharedData));
        return *_programs.back();
    }

    fs::path _home;
    std::uint16_t _port = 0;

private:
    // Reads every program's output; whether any still runs.
    bool PumpAll()
    {
        bool running = false;
        for (const auto& program : _programs)
        {
            running = program->Running() || running;
        }
        return running;
    }

    fs::path _sharedData;

    std::vector<std::unique_ptr<Program>> _programs;
};

} // namespace Vantrel::Testing::Net
