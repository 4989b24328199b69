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
    // A server holds at most this many connections in their handshake at once, from all addresses together;
    // the oldest beyond them are let go at once, so half-open attempts cannot take every slot.
    std::size_t MaxHalfOpen = 4;
    // A connection whose handshake has not completed within this time is let go (ENet's own wait is 30 s).
    unsigned HandshakeMilliseconds = 1500;
};

} // namespace Vantrel::Platform::Net
