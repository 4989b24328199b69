#pragma once

// Runs one of the programs as a real process: its data folder under a folder of the test's own, the given
// environment added, no display and no standard input; its exit status and both outputs are kept.

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Vantrel::Testing
{

struct ProgramOutcome
{
    int status = -1;
    int signal = 0; // the signal that ended it, if one did
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// fileSizeLimit, when given, is the child's limit on the size of the files it writes (RLIMIT_FSIZE).
inline ProgramOutcome RunProgram(const char* program, const std::vector<std::string>& arguments,
                                 const std::filesystem::path& home,
                                 const std::vector<std::pair<std::string, std::string>>& environment = {},
                                 std::optional<rlim_t> fileSizeLimit = std::nullopt)
{
    const std::filesystem::path out = home / "stdout";
    const std::filesystem::path err = home / "stderr";
    const pid_t child = ::fork();
    if (child == 0)
    {
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int nullFd = ::open("/dev/null", O_RDONLY);
        if (outFd < 0 || errFd < 0 || nullFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0 ||
            ::dup2(nullFd, 0) < 0 || ::chdir(home.c_str()) != 0)
        {
            ::_exit(127);
        }
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        for (const auto& [name, value] : environment)
        {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        if (fileSizeLimit)
        {
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            {
                ::_exit(127);
            }
        }
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& argument : arguments)
        {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(program, argv.data());
        ::_exit(127);
    }
    ProgramOutcome outcome;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
    {
        outcome.status = WEXITSTATUS(status);
    }
    else if (WIFSIGNALED(status))
    {
        outcome.signal = WTERMSIG(status);
    }
    outcome.out = ReadWholeFile(out);
    outcome.err = ReadWholeFile(err);
    return outcome;
}

} // namespace Vantrel::Testing
