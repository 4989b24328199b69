#pragma once

// Runs one of the repository's check scripts on a source tree and keeps what it printed and its exit status.

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace Vantrel::Testing
{

struct ScriptRun
{
    int status = -1;
    std::string output;

    // Runs `python3 <script> <root>` with its error output joined to its output.
    static ScriptRun Of(const std::string& script, const std::string& root)
    {
        const std::string command = "python3 '" + script + "' '" + root + "' 2>&1";
        ScriptRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr)
        {
            return run;
        }
        char buffer[512];
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
        {
            run.output += buffer;
        }
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
};

} // namespace Vantrel::Testing
