#pragma once

#include "platform/net/EnetLibrary.h"
#include "platform/net/EnetTransportOptions.h"
#include "platform/net/INetTransport.h"

#include <chrono>
#include <cstdint>
#include <map>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace Vantrel::Platform::Net
{

// The transport of real processes: ENet over UDP. Channel 0 carries the reliable data (ENet's reliable,
// ordered packets), channel 1 the unreliable data (unsequenced packets). A server binds the endpoint's port
// (on the endpoint's host address, or every interface when that is empty); a client connects to the
// endpoint's address. The session name and region are left to the runner's own handshake.
//
// Limits (EnetTransportOptions): packets larger than the largest message of the protocol are refused and
// their sender dropped before any of the packet is kept (Disconnected is reported), and a server answers only
// a few connections from one address. Connections in their handshake are few and short-lived: at most
// MaxHalfOpen at once over all addresses, each for at most HandshakeMilliseconds.
class EnetTransport final : public INetTransport
{
public:
    explicit EnetTransport(EnetTransportOptions options = {});
    ~EnetTransport() override;
    EnetTransport(const EnetTransport&) = delete;
    EnetTransport& operator=(const EnetTransport&) = delete;

    ShutdownReason Listen(const TransportEndpoint& endpoint, int maxConnections, std::string& error) override;
    ShutdownReason Connect(const TransportEndpoint& endpoint, std::string& error) override;
    void Send(ConnectionId connection, TransportChannel channel, std::span<const std::uint8_t> data) override;
    void Disconnect(ConnectionId connection) override;
    void Poll(std::vector<TransportEvent>& events) override;
    void Flush() override;
    void Close() override;

    // The port a listening transport is bound to (0 before Listen).
    std::uint16_t BoundPort() const { return _boundPort; }

private:
    void Configure(ENetPeer* peer) const;
    void ApplyLimits();
    void DropOversizedSenders(std::vector<TransportEvent>& events);
    void LetGoOfStalledHandshakes();

    EnetTransportOptions _options;
    EnetLibrary _library;
    ENetHost* _host = nullptr;
    std::map<ConnectionId, ENetPeer*> _peers;
    ConnectionId _nextConnection = 1;
    std::uint16_t _boundPort = 0;
    bool _listening = false;

    // The peer slots in their handshake: the handshake's connect id and when it was first seen.
    struct Handshake
    {
        std::uint32_t ConnectId = 0;
        std::chrono::steady_clock::time_point Since;
    };
    std::map<std::size_t, Handshake> _handshakes;
};

} // namespace Vantrel::Platform::Net
