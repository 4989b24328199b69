#pragma once

#include "platform/net/TransportChannel.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Platform::Net
{

using ConnectionId = std::uint32_t;

// Something that happened on a transport since the last poll.
struct TransportEvent
{
    enum class Kind
    {
        Connected,    // a connection is ready (on a client: to the server; on a server: a new client)
        Disconnected, // a connection ended, or a client's connection attempt failed
        Received,     // data arrived on a connection
    };

    Kind Type = Kind::Received;
    ConnectionId Connection = 0;
    TransportChannel Channel = TransportChannel::Reliable;
    std::vector<std::uint8_t> Data;
};

} // namespace Vantrel::Platform::Net
