#pragma once

// A program run as a real process whose standard output the test reads line by line as it comes: waiting
// for a line is waiting on the pipe (with a deadline against a hang), never on the clock. Its standard
// error goes to a file. A program still running when the object goes is killed and reaped.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Vantrel::Testing
{

class WatchedProgram
{
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // Runs `program` in `folder` (its home), with the environment added and no standard input.
    WatchedProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& folder, const Environment& environment)
    {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
        {
            return;
        }
        const std::filesystem::path err = folder / "stderr";
        _pid = ::fork();
        if (_pid == 0)
        {
            const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int nullFd = ::open("/dev/null", O_RDONLY);
            if (errFd < 0 || nullFd < 0 || ::dup2(out[1], 1) < 0 || ::dup2(errFd, 2) < 0 ||
                ::dup2(nullFd, 0) < 0 || ::chdir(folder.c_str()) != 0)
            {
                ::_exit(127);
            }
            ::setenv("HOME", folder.c_str(), 1);
            ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
            ::unsetenv("WAYLAND_DISPLAY");
            for (const auto& [name, value] : environment)
            {
                ::setenv(name.c_str(), value.c_str(), 1);
            }
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& argument : arguments)
            {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        _out = out[0];
    }

    ~WatchedProgram()
    {
        if (_pid > 0 && !_status)
        {
            ::kill(_pid, SIGKILL);
            int status = 0;
            ::waitpid(_pid, &status, 0);
        }
        if (_out >= 0)
        {
            ::close(_out);
        }
    }
    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;

    bool Started() const { return _pid > 0 && _out >= 0; }

    // Sends the signal to the program while it runs (SIGTERM: SDL turns it into the window's close).
    void Signal(int signal) const
    {
        if (_pid > 0 && !_status)
        {
            ::kill(_pid, signal);
        }
    }

    // The first line from now on that `wanted` accepts; none when the output ends or the deadline passes.
    std::optional<std::string> WaitForLine(const std::function<bool(const std::string&)>& wanted,
                                           std::chrono::seconds deadline)
    {
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (true)
        {
            while (_next < _lines.size())
            {
                const std::string& line = _lines[_next++];
                if (wanted(line))
                {
                    return line;
                }
            }
            if (!ReadMore(until))
            {
                return std::nullopt;
            }
        }
    }

    // Reads the rest of the output and the exit status (-1 for a program killed by a signal); none when it
    // has not ended by the deadline.
    std::optional<int> WaitForExit(std::chrono::seconds deadline)
    {
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (ReadMore(until))
        {
        }
        if (_open)
        {
            return std::nullopt;
        }
        int status = 0;
        if (_pid > 0 && ::waitpid(_pid, &status, 0) == _pid)
        {
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return _status;
    }

    // Everything it printed so far.
    std::string Output() const
    {
        std::string all;
        for (const std::string& line : _lines)
        {
            all += line + "\n";
        }
        return all + _partial;
    }

private:
    // False once the output has ended or the deadline has passed.
    bool ReadMore(std::chrono::steady_clock::time_point until)
    {
        while (_open)
        {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0)
            {
                return false;
            }
            pollfd wait{_out, POLLIN, 0};
            const int polled = ::poll(&wait, 1, static_cast<int>(left.count()));
            if (polled < 0 && errno == EINTR)
            {
                continue;
            }
            if (polled <= 0)
            {
                return false;
            }
            char buffer[4096];
            const ssize_t got = ::read(_out, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
            {
                continue;
            }
            if (got <= 0)
            {
                _open = false;
                if (!_partial.empty())
                {
                    _lines.push_back(std::move(_partial));
                    _partial.clear();
                    return true;
                }
                return false;
            }
            _partial.append(buffer, static_cast<std::size_t>(got));
            bool complete = false;
            for (std::size_t end = _partial.find('\n'); end != std::string::npos; end = _partial.find('\n'))
            {
                _lines.push_back(_partial.substr(0, end));
                _partial.erase(0, end + 1);
                complete = true;
            }
            if (complete)
            {
                return true;
            }
        }
        return false;
    }

    pid_t _pid = -1;
    int _out = -1;
    bool _open = true;
    std::optional<int> _status;
    std::vector<std::string> _lines;
    std::size_t _next = 0;
    std::string _partial;
};

} // namespace Vantrel::Testing
