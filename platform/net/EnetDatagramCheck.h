#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Vantrel::Platform::Net
{

// Reads the commands of one ENet datagram as it arrives, before ENet handles it, to find a peer announcing a
// packet larger than the transport takes: the total length of a fragmented packet stands in its first
// fragment, so the sender can be dropped before anything of the packet is kept.
class EnetDatagramCheck
{
public:
    EnetDatagramCheck() = delete;

    // The index of the sending peer when the datagram announces a packet of more than `maxPacketBytes`;
    // nothing for a sound datagram, one from no connected peer, or one that cannot be read (ENet refuses
    // those itself).
    static std::optional<std::uint16_t> OversizedSender(std::span<const std::uint8_t> datagram,
                                                        std::size_t maxPacketBytes, bool checksums);
};

} // namespace Vantrel::Platform::Net
