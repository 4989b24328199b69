/*
 * Drives an INetTransport directly: Pump turns transport events into plain fields, Send writes raw
 * bytes to the connection, and Saw searches what arrived. Call Pump until connected is set before
 * using Send, since Send addresses the connection stored there.
 */
#pragma once

#include "platform/net/INetTransport.h"
#include "platform/net/WireProtocol.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Vantrel::Platform::Net::Testing
{

// A peer that speaks the wire protocol by hand, to send what a sound runner never sends.
class RawPeer
{
public:
    explicit RawPeer(std::shared_ptr<INetTransport> transport) : _transport(std::move(transport)) {}

    void Pump()
    {
        std::vector<TransportEvent> events;
        _transport->Poll(events);
        for (TransportEvent& event : events)
        {
            switch (event.Type)
            {
            case TransportEvent::Kind::Connected:
                connection = event.Connection;
                connected = true;
                break;
            case TransportEvent::Kind::Disconnected:
                disconnected = true;
                break;
            case TransportEvent::Kind::Received:
                // Moved, because events is discarded when Pump returns. Messages pile up across
                // calls and nothing here clears them.
                received.push_back(std::move(event));
                break;
            }
        }
        _transport->Flush();
    }
    void Send(TransportChannel channel, const std::vector<std::uint8_t>& bytes)
    {
        _transport->Send(connection, channel, bytes);
        // Flushed at once, so the bytes do not wait for the next Pump.
        _transport->Flush();
    }
    // Looks at the first byte, which holds the message type, and skips empty messages. It answers
    // for everything received so far, not just the latest Pump.
    bool Saw(WireProtocol::MessageType type) const
    {
        return std::any_of(received.begin(), received.end(),
                           [&](const TransportEvent& e)
                           { return !e.Data.empty() && e.Data[0] == static_cast<std::uint8_t>(type); });
    }
    INetTransport& Transport() { return *_transport; }

    ConnectionId connection = 0;
    bool connected = false;
    bool disconnected = false;
    std::vector<TransportEvent> received;

private:
    std::shared_ptr<INetTransport> _transport;
};

} // namespace Vantrel::Platform::Net::Testing
