#pragma once

#include "platform/net/INetTransport.h"
#include "platform/net/TransportTraffic.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Platform::Net
{

class LoopbackNetwork;

// One peer's transport on a LoopbackNetwork (made by LoopbackNetwork::CreateTransport).
class LoopbackTransport final : public INetTransport
{
public:
    LoopbackTransport(std::shared_ptr<LoopbackNetwork> network, std::uint32_t endpoint);
    ~LoopbackTransport() override;
    LoopbackTransport(const LoopbackTransport&) = delete;
    LoopbackTransport& operator=(const LoopbackTransport&) = delete;

    ShutdownReason Listen(const TransportEndpoint& endpoint, int maxConnections, std::string& error) override;
    ShutdownReason Connect(const TransportEndpoint& endpoint, std::string& error) override;
    void Send(ConnectionId connection, TransportChannel channel, std::span<const std::uint8_t> data) override;
    void Disconnect(ConnectionId connection) override;
    void Poll(std::vector<TransportEvent>& events) override;
    void Flush() override;
    void Close() override;

    // Everything this transport has sent and received on every connection so far (kept after Close).
    const TransportTraffic& Traffic() const;

private:
    std::shared_ptr<LoopbackNetwork> _network;
    std::uint32_t _endpoint;
    bool _closed = false;
};

} // namespace Vantrel::Platform::Net
