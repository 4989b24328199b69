#pragma once

// A virtual X server of the test's own: Xvfb on the first free display number, which it names itself once it
// accepts clients (-displayfd), so nothing waits on a guess. Stopped and reaped when the object goes.

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace Vantrel::Testing
{

class XvfbDisplay
{
public:
    // Starts the server; Name() is empty and Error() says why when it could not start.
    explicit XvfbDisplay(const std::string& screen = "1280x720x24", int readySeconds = 60)
    {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
        {
            _error = "no pipe";
            return;
        }
        _pid = ::fork();
        if (_pid == 0)
        {
            // The display number goes to descriptor 3; every other descriptor of the test closes at exec.
            if (::dup2(ready[1], 3) < 0)
            {
                ::_exit(127);
            }
            const int devNull = ::open("/dev/null", O_RDWR);
            if (devNull >= 0)
            {
                ::dup2(devNull, 0);
                ::dup2(devNull, 1);
                ::dup2(devNull, 2);
            }
            ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                     "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        if (_pid < 0)
        {
            ::close(ready[0]);
            _error = "no process for Xvfb";
            return;
        }
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos)
        {
            const int polled = ::poll(&wait, 1, readySeconds * 1000);
            if (polled < 0 && errno == EINTR)
            {
                continue;
            }
            char buffer[32];
            const ssize_t got = polled > 0 ? ::read(ready[0], buffer, sizeof buffer) : 0;
            if (got <= 0)
            {
                break;
            }
            number.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(ready[0]);
        if (number.find('\n') == std::string::npos || number.size() < 2)
        {
            _error = NoDisplayMessage(number);
            Stop();
            return;
        }
        _name = ":" + number.substr(0, number.find('\n'));
    }

    ~XvfbDisplay() { Stop(); }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // ":<number>", for DISPLAY.
    const std::string& Name() const { return _name; }
    const std::string& Error() const { return _error; }

private:
    static std::string NoDisplayMessage(const std::string& got)
    {
        return got.empty() ? "Xvfb did not start (not installed, or it named no display)"
                           : "Xvfb named no display: '" + got + "'";
    }

    void Stop()
    {
        if (_pid > 0)
        {
            ::kill(_pid, SIGTERM);
            int status = 0;
            ::waitpid(_pid, &status, 0);
            _pid = -1;
        }
    }

    pid_t _pid = -1;
    std::string _name;
    std::string _error;
};

} // namespace Vantrel::Testing
