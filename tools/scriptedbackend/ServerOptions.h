#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Vantrel::ScriptedBackend
{

// Where and how a scripted server listens. The defaults are the tests': 127.0.0.1 on a free port, every call
// recorded.
struct ServerOptions
{
    // The address to listen on: an IPv4 address or a host name.
    std::string host = "127.0.0.1";
    // 0: a free port, chosen when the server starts.
    int port = 0;
    // More ports on the same host serving the same procedures (0: a free one each), for a deployment that
    // names one address per service.
    std::vector<int> additionalPorts;
    // The shortest interval of a client's keep-alive pings the server takes without counting them against it.
    std::chrono::milliseconds minimumPingInterval = std::chrono::seconds(10);
    // Whether every call is kept for Calls() and the waits; a long-running server leaves it off, so that its
    // memory does not grow with the calls it serves.
    bool recordCalls = true;
};

} // namespace Vantrel::ScriptedBackend
