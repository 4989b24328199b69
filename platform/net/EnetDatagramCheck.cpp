/*
 * Walks the commands packed into a raw ENet datagram and returns the sender's peer index at the
 * first one whose payload or announced total length exceeds the limit. The walk follows ENet's
 * wire layout: protocol header, optional checksum, then commands, some followed by their payload.
 * Anything it cannot follow ends the walk with no result.
 */
#include "platform/net/EnetDatagramCheck.h"

#include <enet/enet.h>

#include <cstring>

namespace Vantrel::Platform::Net
{

std::optional<std::uint16_t> EnetDatagramCheck::OversizedSender(std::span<const std::uint8_t> datagram,
                                                                std::size_t maxPacketBytes, bool checksums)
{
    const std::size_t sentTimeAt = offsetof(ENetProtocolHeader, sentTime);
    // Without the sent time the header is just the 16-bit peer field, the least that must be there
    // to read.
    if (datagram.size() < sentTimeAt)
    {
        return std::nullopt;
    }
    enet_uint16 rawPeer = 0;
    std::memcpy(&rawPeer, datagram.data(), sizeof rawPeer);
    rawPeer = ENET_NET_TO_HOST_16(rawPeer);
    const enet_uint16 flags = rawPeer & ENET_PROTOCOL_HEADER_FLAG_MASK;
    const auto peer = static_cast<std::uint16_t>(
        rawPeer & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK));
    if (peer == ENET_PROTOCOL_MAXIMUM_PEER_ID || (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0)
    {
        return std::nullopt; // a connection request, or compressed data this transport never accepts
    }
    std::size_t at =
        (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : sentTimeAt;
    if (checksums)
    {
        // The checksum sits between the header and the first command, so a wrong flag would
        // misalign the whole walk.
        at += sizeof(enet_uint32);
    }
    while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size())
    {
        ENetProtocol command;
        std::memset(&command, 0, sizeof command);
        // The header is copied first because its type decides how long the full command is;
        // copying also avoids reading the buffer through a misaligned pointer.
        std::memcpy(&command.header, datagram.data() + at, sizeof(ENetProtocolCommandHeader));
        const unsigned type = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
        if (type >= ENET_PROTOCOL_COMMAND_COUNT)
        {
            return std::nullopt;
        }
        const std::size_t size = enet_protocol_command_size(command.header.command);
        if (size == 0 || at + size > datagram.size() || size > sizeof command)
        {
            return std::nullopt;
        }
        std::memcpy(&command, datagram.data() + at, size);
        at += size;
        std::size_t payload = 0;
        switch (type)
        {
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
            payload = ENET_NET_TO_HOST_16(command.sendReliable.dataLength);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
            payload = ENET_NET_TO_HOST_16(command.sendUnreliable.dataLength);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
            payload = ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
            // Both fragment commands share one layout. The total is that of the reassembled
            // packet, so a small fragment can already be over the limit.
            if (ENET_NET_TO_HOST_32(command.sendFragment.totalLength) > maxPacketBytes)
            {
                return peer;
            }
            payload = ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
            break;
        default:
            break;
        }
        if (payload > maxPacketBytes)
        {
            return peer;
        }
        // This may step past the end of the datagram; the loop condition then stops the walk.
        at += payload;
    }
    return std::nullopt;
}

} // namespace Vantrel::Platform::Net
