#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// The last connection status the session launcher reported.
enum class ConnectionStatus : std::int32_t
{
    Disconnected = 0,
    Connecting = 1,
    Failed = 2,
    Connected = 3,
    Loading = 4,
    Loaded = 5,
};

} // namespace Vantrel::Engine
