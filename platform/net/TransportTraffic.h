#pragma once

#include <cstdint>

namespace Vantrel::Platform::Net
{

// What one transport put on the wire and took off it, by channel: every datagram counts once with its full
// size (reliable data with its acknowledgements and resends; datagrams lost on the way count as sent only).
struct TransportTraffic
{
    struct Flow
    {
        std::uint64_t Datagrams = 0;
        std::uint64_t Bytes = 0;
    };

    Flow SentReliable;
    Flow SentUnreliable;
    Flow ReceivedReliable;
    Flow ReceivedUnreliable;

    std::uint64_t BytesSent() const { return SentReliable.Bytes + SentUnreliable.Bytes; }
    std::uint64_t BytesReceived() const { return ReceivedReliable.Bytes + ReceivedUnreliable.Bytes; }
};

} // namespace Vantrel::Platform::Net
