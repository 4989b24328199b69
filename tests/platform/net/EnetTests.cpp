#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/NetworkRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// A child process of this test with its standard output captured.
class PeerProcess
{
public:
    explicit PeerProcess(const std::vector<std::string>& arguments)
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
        {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
        {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, arguments[0].c_str(), &actions, nullptr, argv.data(), environ) != 0)
        {
            _pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        _output = pipeEnds[0];
        fcntl(_output, F_SETFL, O_NONBLOCK);
    }
    ~PeerProcess()
    {
        if (_pid > 0 && !_exited)
        {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_output >= 0)
        {
            close(_output);
        }
    }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    bool Started() const { return _pid > 0; }

    // Reads what the process has written so far; false once it has exited and everything was read.
    bool Pump()
    {
        char buffer[512];
        for (;;)
        {
            const ssize_t n = read(_output, buffer, sizeof buffer);
            if (n > 0)
            {
                _text.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            break;
        }
        if (!_exited)
        {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid)
            {
                _exited = true;
                _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return !_exited;
    }

    // The rest of the line that starts with `key` and a space; empty when there is none.
    std::string Value(const std::string& key) const
    {
        const std::string marker = key + " ";
        std::size_t at = _text.find(marker);
        if (at == std::string::npos || (at > 0 && _text[at - 1] != '\n'))
        {
            return {};
        }
        at += marker.size();
        const std::size_t end = _text.find('\n', at);
        return end == std::string::npos ? std::string() : _text.substr(at, end - at);
    }
    bool Exited() const { return _exited; }
    int ExitCode() const { return _exitCode; }
    const std::string& Output() const { return _text; }

private:
    pid_t _pid = -1;
    int _output = -1;
    std::string _text;
    bool _exited = false;
    int _exitCode = -1;
};

template <class Condition> bool WaitFor(Condition condition, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        poll(nullptr, 0, 10);
    }
    return true;
}

TEST(EnetTest, TwoClientProcessesEndWhereTheServerProcessLeftTheMovingObject)
{
    const std::string peer = VANTREL_NET_PEER_PATH;
    PeerProcess server({peer, "server", "2", "600"});
    ASSERT_TRUE(server.Started());
    ASSERT_TRUE(WaitFor([&] { return !server.Pump() || !server.Value("PORT").empty(); }, 15.0))
        << server.Output();
    const std::string port = server.Value("PORT");
    ASSERT_FALSE(port.empty()) << "the server did not start: " << server.Output();

    PeerProcess first({peer, "client", port});
    PeerProcess second({peer, "client", port});
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(second.Started());
    ASSERT_TRUE(WaitFor(
        [&]
        {
            server.Pump();
            first.Pump();
            second.Pump();
            return server.Exited() && first.Exited() && second.Exited();
        },
        120.0))
        << "server: " << server.Output() << "\nclient: " << first.Output() << "\nclient: " << second.Output();

    EXPECT_EQ(server.ExitCode(), 0) << server.Output();
    EXPECT_EQ(first.ExitCode(), 0) << first.Output();
    EXPECT_EQ(second.ExitCode(), 0) << second.Output();
    const std::string final = server.Value("FINAL");
    ASSERT_FALSE(final.empty());
    EXPECT_NE(final, "0x0p+0 0x0p+0 0x0p+0") << "the object moved";
    EXPECT_EQ(first.Value("FINAL"), final);
    EXPECT_EQ(second.Value("FINAL"), final);
    EXPECT_EQ(first.Value("REASON"), "101");
    EXPECT_EQ(second.Value("REASON"), "101");
}

TEST(EnetTest, PredictingClientProcessEndsBitForBitWhereTheServerProcessHasItsRunner)
{
    const std::string peer = VANTREL_NET_PEER_PATH;
    PeerProcess server({peer, "predict-server", "600"});
    ASSERT_TRUE(server.Started());
    ASSERT_TRUE(WaitFor([&] { return !server.Pump() || !server.Value("PORT").empty(); }, 15.0))
        << server.Output();
    const std::string port = server.Value("PORT");
    ASSERT_FALSE(port.empty()) << "the server did not start: " << server.Output();
    PeerProcess client({peer, "predict-client", port, "600"});
    ASSERT_TRUE(client.Started());
    ASSERT_TRUE(WaitFor(
        [&]
        {
            server.Pump();
            client.Pump();
            return server.Exited() && client.Exited();
        },
        120.0))
        << "server: " << server.Output() << "\nclient: " << client.Output();

    ASSERT_EQ(server.ExitCode(), 0) << server.Output();
    ASSERT_EQ(client.ExitCode(), 0) << client.Output();
    // The runner's place and walked ticks, bit for bit.
    const std::string final = server.Value("FINAL");
    ASSERT_FALSE(final.empty());
    EXPECT_EQ(client.Value("FINAL"), final);
    EXPECT_NE(final.substr(final.rfind(' ') + 1), "0") << "the runner walked";
    // The drifter, simulated in both processes, had the same state at every one of 300 ticks.
    EXPECT_NE(server.Value("DRIFT"), "missing");
    EXPECT_EQ(client.Value("DRIFT"), server.Value("DRIFT"));
    // Each input showed in its own tick on the client, and snapshots were followed by re-runs.
    EXPECT_EQ(client.Value("LATE"), "0");
    EXPECT_GT(std::stoll(client.Value("RERUN")), 0);
    EXPECT_EQ(client.Value("REASON"), "101");
}

TEST(EnetTest, AClientWithoutAServerFailsToConnect)
{
    Engine engine;
    // A port nobody listens on: bind one, learn its number, let it go.
    std::uint16_t port = 0;
    {
        EnetTransport probe;
        std::string error;
        ASSERT_EQ(probe.Listen(TransportEndpoint{"", "", NetAddress{"127.0.0.1", 0}}, 1, error),
                  ShutdownReason::Ok);
        port = probe.BoundPort();
    }
    GameObject& object = GameObject::Create("Runner");
    NetworkRunner& runner = object.AddComponent<NetworkRunner>();
    StartGameArgs args;
    args.Mode = GameMode::Client;
    args.Address = NetAddress{"127.0.0.1", port};
    args.ConnectTimeoutSeconds = 0.5;
    auto start = runner.StartGame(args);
    for (int i = 0; i < 120 && !start.IsCompleted(); ++i)
    {
        poll(nullptr, 0, 5);
        engine.Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.GetResult().Ok);
    EXPECT_EQ(start.GetResult().Reason, ShutdownReason::ConnectionTimeout);
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
