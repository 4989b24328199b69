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

// The dedicated server's job: checks the official level its configuration names, opens the networked
// session as the dedicated server over ENet on its port, takes its reservation from the local orchestrator
// stand-in (the level and the expected players; bots fill the empty seats when bots are enabled), runs the
// match in real time, prints it as the client prints its race (phases, a line per second, the result
// table) and ends when the match quits the process.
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
    Platform::Engine& _engine;
    Platform::Content::ContentSystem& _content;
    const DedicatedServerConfig& _config;
    std::ostream& _out;
    std::ostream& _err;
};

} // namespace Vantrel::App
