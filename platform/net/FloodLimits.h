#pragma once

#include <cstddef>

namespace Vantrel::Platform::Net
{

// What the state authority takes from one client connection per second. Past a cap the excess is dropped
// (and logged); a connection that sends more than `DisconnectFactor` times a cap within one second is
// disconnected with ShutdownReason::TooManyMessages. A sound client stays well under every cap: it sends one
// input packet per tick and its game's calls.
struct FloodLimits
{
    // Remote procedure calls.
    std::size_t CallsPerSecond = 240;
    // Input packets; 0: sixteen times the tick rate. A server that stalled for a few seconds takes the
    // backlog of a sound client in one update, and losing a burst of inputs would lose moves for good.
    std::size_t InputPacketsPerSecond = 0;
    // Every byte received from the connection, hello and damaged messages included.
    std::size_t BytesPerSecond = 1024 * 1024;
    std::size_t DisconnectFactor = 8;
};

} // namespace Vantrel::Platform::Net
