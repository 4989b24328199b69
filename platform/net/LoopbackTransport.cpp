/*
 * Passes transport calls on to a shared in-memory network, naming itself by endpoint number;
 * sessions, connections and traffic counters live there. The closed flag is set once and never
 * cleared: afterwards Listen and Connect report an error, while Send, Poll and the other calls do
 * nothing.
 */
#include "platform/net/LoopbackTransport.h"

#include "platform/net/LoopbackNetwork.h"

namespace Vantrel::Platform::Net
{

LoopbackTransport::LoopbackTransport(std::shared_ptr<LoopbackNetwork> network, std::uint32_t endpoint)
    : _network(std::move(network)), _endpoint(endpoint)
{
}

LoopbackTransport::~LoopbackTransport()
{
    // An owner that just drops the transport still closes its endpoint; after an explicit Close
    // this does nothing.
    Close();
}

ShutdownReason LoopbackTransport::Listen(const TransportEndpoint& endpoint, int maxConnections,
                                         std::string& error)
{
    if (_closed)
    {
        error = "the transport is closed";
        return ShutdownReason::Error;
    }
    return _network->Listen(_endpoint, endpoint, maxConnections, error);
}

ShutdownReason LoopbackTransport::Connect(const TransportEndpoint& endpoint, std::string& error)
{
    if (_closed)
    {
        error = "the transport is closed";
        return ShutdownReason::Error;
    }
    return _network->Connect(_endpoint, endpoint, error);
}

void LoopbackTransport::Send(ConnectionId connection, TransportChannel channel,
                             std::span<const std::uint8_t> data)
{
    if (!_closed)
    {
        _network->Send(_endpoint, connection, channel, data);
    }
}

void LoopbackTransport::Disconnect(ConnectionId connection)
{
    if (!_closed)
    {
        _network->Disconnect(_endpoint, connection);
    }
}

void LoopbackTransport::Poll(std::vector<TransportEvent>& events)
{
    if (!_closed)
    {
        _network->Poll(_endpoint, events);
    }
}

void LoopbackTransport::Flush()
{
    if (!_closed)
    {
        _network->Flush(_endpoint);
    }
}

const TransportTraffic& LoopbackTransport::Traffic() const
{
    // Not gated by the closed flag. The reference points into the network's endpoint vector, so it
    // holds only until that vector reallocates.
    return _network->Traffic(_endpoint);
}

void LoopbackTransport::Close()
{
    if (!_closed)
    {
        _closed = true;
        _network->Close(_endpoint);
    }
}

} // namespace Vantrel::Platform::Net
