#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace Vantrel::Testing
{

// A child process of a test with its standard output captured. The process is killed when this object goes,
// unless it has exited already.
class PeerProcess
{
public:
    // arguments[0] is the program's path.
    explicit PeerProcess(const std::vector<std::string>& arguments);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    bool Started() const { return _pid > 0; }

    // Reads what the process has written so far; false once it has exited.
    bool Pump();

    // The rest of the first line that starts with `key` and a space; empty when there is none.
    std::string Value(const std::string& key) const;
    // Some whole line of the output is `line`.
    bool Printed(const std::string& line) const;

    bool Exited() const { return _exited; }
    int ExitCode() const { return _exitCode; }
    const std::string& Output() const { return _text; }

private:
    // The position just past `prefix` at the start of a line, or npos.
    std::size_t FindLineStart(const std::string& prefix) const;

    pid_t _pid = -1;
    int _output = -1;
    std::string _text;
    bool _exited = false;
    int _exitCode = -1;
};

} // namespace Vantrel::Testing
