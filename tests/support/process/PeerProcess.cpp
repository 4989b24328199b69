/*
 * Spawns a child whose standard output feeds a pipe, and gathers that text as the owner polls.
 * Pump alone moves output into the buffer and notes the exit, so the line searches see only what
 * earlier Pump calls read. When the pipe or the spawn fails, the pid stays -1 and Pump returns
 * false.
 */
#include "tests/support/process/PeerProcess.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Vantrel::Testing
{

PeerProcess::PeerProcess(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
    {
        return;
    }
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
    // Without this, the read loop in Pump would block until a quiet child wrote again or closed
    // its output.
    fcntl(_output, F_SETFL, O_NONBLOCK);
}

PeerProcess::~PeerProcess()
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

bool PeerProcess::Pump()
{
    if (_output >= 0)
    {
        char buffer[512];
        ssize_t n = 0;
        while ((n = read(_output, buffer, sizeof buffer)) > 0)
        {
            _text.append(buffer, static_cast<std::size_t>(n));
        }
    }
    if (_pid > 0 && !_exited)
    {
        int status = 0;
        // WNOHANG yields 0 while the child runs. Once it is reaped, _exited keeps the destructor
        // from signalling a pid the system may have reused. Death by signal gives exit code -1.
        if (waitpid(_pid, &status, WNOHANG) == _pid)
        {
            _exited = true;
            _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    return _pid > 0 && !_exited;
}

std::size_t PeerProcess::FindLineStart(const std::string& prefix) const
{
    // In "sport 5\nport 7\n" the prefix "port " matches first at 1, inside a word, and is passed
    // over; the match at 8 follows a newline, so 13 is returned.
    for (std::size_t at = _text.find(prefix); at != std::string::npos; at = _text.find(prefix, at + 1))
    {
        if (at == 0 || _text[at - 1] == '\n')
        {
            return at + prefix.size();
        }
    }
    return std::string::npos;
}

std::string PeerProcess::Value(const std::string& key) const
{
    const std::size_t at = FindLineStart(key + " ");
    if (at == std::string::npos)
    {
        return {};
    }
    const std::size_t end = _text.find('\n', at);
    // A line still lacking its newline counts as absent, so a half-read value is never returned.
    return end == std::string::npos ? std::string() : _text.substr(at, end - at);
}

bool PeerProcess::Printed(const std::string& line) const
{
    // The newline in the prefix forces a match to the line's end.
    return FindLineStart(line + "\n") != std::string::npos;
}

} // namespace Vantrel::Testing
