#pragma once

#include "platform/net/WireProtocol.h"

#include <cstddef>
#include <string>

namespace Vantrel::Platform::Net
{

// Limits and addresses of an ENet transport.
struct EnetTransportOptions
{
    // A peer that sends a larger packet is dropped as soon as the packet's first fragment arrives.
    std::size_t MaxPacketBytes = WireProtocol::kMaxMessageBytes;
    // A server takes at most this many connections from one address; further attempts get no answer.
    std::size_t MaxConnectionsPerAddress = 4;
    // A client connects from this local address (empty: the one the system chooses).
    std::string LocalAddress;
};

} // namespace Vantrel::Platform::Net
