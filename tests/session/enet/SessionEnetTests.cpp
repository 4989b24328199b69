#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Vantrel::Engine::Testing
{
namespace
{

// A child process of this test with its standard output captured; killed if still running at the end.
class PeerProcess
{
public:
    explicit PeerProcess(const std::vector<std::string>& arguments)
    {
        int ends[2];
        if (pipe(ends) != 0)
        {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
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
        close(ends[1]);
        _output = ends[0];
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
    void Pump()
    {
        char buffer[512];
        ssize_t n = 0;
        while ((n = read(_output, buffer, sizeof buffer)) > 0)
        {
            _text.append(buffer, static_cast<std::size_t>(n));
        }
        int status = 0;
        if (!_exited && waitpid(_pid, &status, WNOHANG) == _pid)
        {
            _exited = true;
            _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    // The rest of the line that starts with `key` and a space.
    std::string Value(const std::string& key) const
    {
        const std::size_t at = _text.find(key + " ");
        if (at == std::string::npos)
        {
            return {};
        }
        const std::size_t end = _text.find('\n', at);
        return end == std::string::npos ? std::string()
                                        : _text.substr(at + key.size() + 1, end - at - key.size() - 1);
    }
    bool Printed(const std::string& line) const { return _text.find(line + "\n") != std::string::npos; }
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

TEST(SessionEnetTest, ADedicatedServerDeclaresItsTwoClientProcessesReady)
{
    const std::string peer = VANTREL_SESSION_PEER_PATH;
    PeerProcess server({peer, "server", "u1:device", "u2:device"});
    ASSERT_TRUE(server.Started());
    ASSERT_TRUE(WaitFor(
        [&]
        {
            server.Pump();
            return server.Exited() || !server.Value("PORT").empty();
        },
        30.0));
    const std::string port = server.Value("PORT");
    ASSERT_FALSE(port.empty()) << "the server did not start: " << server.Output();

    PeerProcess first({peer, "client", port, "u1:device"});
    PeerProcess second({peer, "client", port, "u2:device"});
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
        150.0))
        << "server: " << server.Output() << "\nclient: " << first.Output() << "\nclient: " << second.Output();

    EXPECT_EQ(server.ExitCode(), 0) << server.Output();
    EXPECT_TRUE(server.Printed("READY"));
    for (const PeerProcess* client : {&first, &second})
    {
        EXPECT_EQ(client->ExitCode(), 0) << client->Output();
        EXPECT_TRUE(client->Printed("SYNCED")) << "the client passed the loading barrier";
        EXPECT_TRUE(client->Printed("LOADED")) << "and reported loaded";
        EXPECT_TRUE(client->Printed("SWITCHED")) << "and the server moved it to the race";
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
