#pragma once

#include <ostream>

namespace Vantrel::Platform
{
class Engine;
namespace Content
{
class ContentSystem;
}
} // namespace Vantrel::Platform

namespace Vantrel::App
{

class DedicatedServerConfig;

// The dedicated server's job: opens the networked session as the dedicated server over ENet on its port,
// takes its reservation (the level and the expected players; bots fill the empty seats when bots are
// enabled), runs the match in real time, prints it as the client prints its race (phases, a line per second,
// the result table) and ends when the match quits the process, with the quit's status. Given "-players", it
// is its own orchestrator (LocalOrchestrator): it checks the official level "-mapName" names first and
// reserves itself for those players. Else the orchestrator client stands by under "-server-id" until the
// orchestrator reserves it; the session is named by the server id, and the wait for the players counts
// from the reservation.
class ServerProgram
{
public:
    // Exit statuses beside 0 (the match ended and was reported finished) and 1 (a report of Failed).
    static constexpr int Refused =
        1; // the level cannot be served, or the session not opened (a failed listen)
    static constexpr int Unfinished = 3; // the match did not start or did not reach its result in time

    ServerProgram(Platform::Engine& engine, Platform::Content::ContentSystem& content,
                  const DedicatedServerConfig& config, std::ostream& out, std::ostream& err);

    int Run();

private:
    int RunOrchestrated();

    Platform::Engine& _engine;
    Platform::Content::ContentSystem& _content;
    const DedicatedServerConfig& _config;
    std::ostream& _out;
    std::ostream& _err;
};

} // namespace Vantrel::App
