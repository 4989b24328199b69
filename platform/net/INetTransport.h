#pragma once

#include "platform/net/ShutdownReason.h"
#include "platform/net/TransportEndpoint.h"
#include "platform/net/TransportEvent.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Platform::Net
{

// A datagram transport between one server and its clients, with a reliable ordered channel and an
// unreliable one. A transport either listens (server, host) or connects (client), once. Main thread only.
class INetTransport
{
public:
    virtual ~INetTransport() = default;

    // Starts listening; Ok, or the reason it cannot (ServerInRoom: a session of that name exists already;
    // Error: the port cannot be bound), with a text for the log.
    virtual ShutdownReason Listen(const TransportEndpoint& endpoint, int maxConnections,
                                  std::string& error) = 0;
    // Starts connecting; the outcome arrives as a Connected or Disconnected event. Not Ok when the attempt
    // cannot even start (GameNotFound, Error).
    virtual ShutdownReason Connect(const TransportEndpoint& endpoint, std::string& error) = 0;
    virtual void Send(ConnectionId connection, TransportChannel channel,
                      std::span<const std::uint8_t> data) = 0;
    // Ends a connection once the reliable data already sent has been delivered. No event for it here.
    virtual void Disconnect(ConnectionId connection) = 0;
    // Appends what happened since the last poll.
    virtual void Poll(std::vector<TransportEvent>& events) = 0;
    // Sends what is queued now.
    virtual void Flush() = 0;
    // Ends every connection and stops; the transport cannot be used afterwards.
    virtual void Close() = 0;
};

} // namespace Vantrel::Platform::Net
