#pragma once

// Runs an X client tool (xdotool, ImageMagick's import) against one display and gives its exit status and
// standard output; its standard error is kept with the output, for the test's messages.

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Vantrel::Testing
{

struct XToolOutcome
{
    int status = -1;
    std::string output;
};

class XTool
{
public:
    XTool() = delete;

    // Runs the command; one that fails on an X protocol error (a window the window manager-less server has
    // not mapped yet, or is replacing, answers BadWindow or BadMatch) is run again, up to five times, a
    // moment apart.
    static XToolOutcome Run(const std::string& display, const std::vector<std::string>& command)
    {
        XToolOutcome outcome;
        for (int attempt = 0; attempt < 5; ++attempt)
        {
            outcome = RunOnce(display, command);
            const bool xError = outcome.output.find("BadWindow") != std::string::npos ||
                                outcome.output.find("BadMatch") != std::string::npos;
            if (outcome.status == 0 || !xError)
            {
                break;
            }
            ::usleep(200 * 1000);
        }
        return outcome;
    }

private:
    static XToolOutcome RunOnce(const std::string& display, const std::vector<std::string>& command)
    {
        XToolOutcome outcome;
        int out[2];
        if (command.empty() || ::pipe2(out, O_CLOEXEC) != 0)
        {
            return outcome;
        }
        const pid_t child = ::fork();
        if (child == 0)
        {
            const int nullFd = ::open("/dev/null", O_RDONLY);
            if (nullFd < 0 || ::dup2(nullFd, 0) < 0 || ::dup2(out[1], 1) < 0 || ::dup2(out[1], 2) < 0)
            {
                ::_exit(127);
            }
            ::setenv("DISPLAY", display.c_str(), 1);
            std::vector<char*> argv;
            for (const std::string& part : command)
            {
                argv.push_back(const_cast<char*>(part.c_str()));
            }
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        char buffer[4096];
        for (ssize_t got = 0; (got = ::read(out[0], buffer, sizeof buffer)) != 0;)
        {
            if (got < 0 && errno == EINTR)
            {
                continue;
            }
            if (got < 0)
            {
                break;
            }
            outcome.output.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(out[0]);
        int status = 0;
        if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        {
            outcome.status = WEXITSTATUS(status);
        }
        return outcome;
    }
};

} // namespace Vantrel::Testing
