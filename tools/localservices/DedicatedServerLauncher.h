#pragma once

#include "tools/localservices/IMatchServerLauncher.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Vantrel::LocalServices
{

// Starts each match's dedicated server as a process of the server program: on a UDP port of 127.0.0.1 that
// was free a moment before, with -server-id and -session the match's session name, against the services'
// orchestrator and session directory, bots on. Its output goes to <log folder>/<session>.log. End sends it
// SIGTERM; the processes still running when the launcher goes are ended too, and every ended one is reaped.
class DedicatedServerLauncher final : public IMatchServerLauncher
{
public:
    struct Options
    {
        std::filesystem::path program;
        // "http://127.0.0.1:8300" and "127.0.0.1:8400".
        std::string orchestratorAddress;
        std::string directoryAddress;
        std::filesystem::path logFolder;
        // Arguments put after the launcher's own (tests).
        std::vector<std::string> extraArguments;
    };

    explicit DedicatedServerLauncher(Options options);
    ~DedicatedServerLauncher() override;
    DedicatedServerLauncher(const DedicatedServerLauncher&) = delete;
    DedicatedServerLauncher& operator=(const DedicatedServerLauncher&) = delete;

    void Launch(const MatchAllocation& allocation) override;
    void End(const std::string& session) override;

    // The sessions whose process has not been seen to end.
    std::vector<std::string> Running();
    // The command line a match's server is started with (its program first).
    std::vector<std::string> CommandFor(const MatchAllocation& allocation, int port) const;

    // A UDP port of 127.0.0.1 that was free a moment ago; 0 when none could be had.
    static int FreeUdpPort();

private:
    void Reap();

    Options _options;
    std::mutex _mutex;
    std::map<std::string, pid_t> _processes;
};

} // namespace Vantrel::LocalServices
