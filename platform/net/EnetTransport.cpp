/*
 * Runs one ENet host as either server or client and turns its events into TransportEvents. Listen
 * or Connect creates the host, Poll services it and then applies the limits, and Close destroys
 * it. The connection id is kept both in _peers and in the ENet peer's data pointer, and the two
 * are set and cleared together; a null data pointer means that the transport has no connection for
 * that peer. The intercept callback only marks a sender in that pointer, and Poll does the
 * dropping afterwards.
 */
#include "platform/net/EnetTransport.h"

#include "platform/engine/Debug.h"
#include "platform/net/EnetDatagramCheck.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>

namespace Vantrel::Platform::Net
{
namespace
{

constexpr std::size_t kChannels = 2;
// Peer time-outs: give up on a silent peer after 3 to 8 seconds.
constexpr enet_uint32 kTimeoutLimit = 32;
constexpr enet_uint32 kTimeoutMinimum = 3000;
constexpr enet_uint32 kTimeoutMaximum = 8000;
// Close waits this long for peers to acknowledge the disconnection.
constexpr auto kCloseGrace = std::chrono::milliseconds(250);

// A peer's data holds its connection id, shifted left by one, and in the low bit the mark of a peer that
// announced an oversized packet.
ConnectionId IdOf(const ENetPeer* peer)
{
    // A null pointer reads as id 0, which stands for no connection; real ids start at 1.
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data) >> 1);
}

void Tag(ENetPeer* peer, ConnectionId id)
{
    // Id 3 is stored as 6 and becomes 7 once marked; both read back as 3.
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id) << 1);
}

bool IsMarked(const ENetPeer* peer)
{
    return (reinterpret_cast<std::uintptr_t>(peer->data) & 1u) != 0;
}

// Sees every datagram before ENet does: one that announces an oversized packet is swallowed and its sender
// marked for dropping.
int InterceptOversized(ENetHost* host, ENetEvent*)
{
    // Runs inside enet_host_service, so it leaves the peer's state alone and only sets the mark;
    // DropOversizedSenders acts on it after the service loop.
    const auto sender = EnetDatagramCheck::OversizedSender(
        std::span<const std::uint8_t>(host->receivedData, host->receivedDataLength), host->maximumPacketSize,
        host->checksum != nullptr);
    if (!sender)
    {
        return 0;
    }
    // The index comes from the datagram and may lie beyond the peer array.
    if (*sender < host->peerCount)
    {
        ENetPeer& peer = host->peers[*sender];
        // Only the peer's own address can get it dropped.
        if (peer.data != nullptr && peer.address.host == host->receivedAddress.host &&
            peer.address.port == host->receivedAddress.port)
        {
            peer.data = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(peer.data) | 1u);
        }
    }
    // A return of 1 tells ENet that the datagram has been handled, so it is discarded even when no
    // peer was marked.
    return 1;
}

} // namespace

EnetTransport::EnetTransport(EnetTransportOptions options) : _options(std::move(options)) {}

EnetTransport::~EnetTransport()
{
    Close();
}

void EnetTransport::Configure(ENetPeer* peer) const
{
    enet_peer_timeout(peer, kTimeoutLimit, kTimeoutMinimum, kTimeoutMaximum);
}

// Needs a created host and runs before it is first serviced, so no datagram is handled under
// ENet's own defaults.
void EnetTransport::ApplyLimits()
{
    _host->maximumPacketSize = _options.MaxPacketBytes;
    _host->maximumWaitingData = 2 * _options.MaxPacketBytes;
    _host->duplicatePeers = std::max<std::size_t>(1, _options.MaxConnectionsPerAddress);
    _host->intercept = &InterceptOversized;
}

ShutdownReason EnetTransport::Listen(const TransportEndpoint& endpoint, int maxConnections,
                                     std::string& error)
{
    if (!_library.IsReady() || _host != nullptr)
    {
        error = _library.IsReady() ? "the transport is already in use" : "ENet could not be initialised";
        return ShutdownReason::Error;
    }
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = endpoint.Address.Port;
    if (!endpoint.Address.Host.empty() && endpoint.Address.Host != "0.0.0.0" &&
        enet_address_set_host(&address, endpoint.Address.Host.c_str()) != 0)
    {
        error = "cannot resolve " + endpoint.Address.Host;
        return ShutdownReason::Error;
    }
    // A maxConnections of zero or less still gives one slot. The two zeros leave the bandwidth
    // unlimited in both directions.
    _host = enet_host_create(&address, static_cast<std::size_t>(maxConnections > 0 ? maxConnections : 1),
                             kChannels, 0, 0);
    if (_host == nullptr)
    {
        error = "cannot listen on UDP port " + std::to_string(endpoint.Address.Port);
        return ShutdownReason::Error;
    }
    ApplyLimits();
    _listening = true;
    // Read back from the host because port 0 lets the system pick a free one.
    _boundPort = _host->address.port;
    return ShutdownReason::Ok;
}

// Ok means only that the attempt has started. Its outcome arrives through Poll as Connected, or as
// Disconnected if the server does not answer.
ShutdownReason EnetTransport::Connect(const TransportEndpoint& endpoint, std::string& error)
{
    if (!_library.IsReady() || _host != nullptr)
    {
        error = _library.IsReady() ? "the transport is already in use" : "ENet could not be initialised";
        return ShutdownReason::Error;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, endpoint.Address.Host.c_str()) != 0)
    {
        error = "the host name '" + endpoint.Address.Host + "' did not resolve";
        return ShutdownReason::Error;
    }
    address.port = endpoint.Address.Port;
    ENetAddress local{};
    local.host = ENET_HOST_ANY;
    if (!_options.LocalAddress.empty() && enet_address_set_host(&local, _options.LocalAddress.c_str()) != 0)
    {
        error = "cannot resolve " + _options.LocalAddress;
        return ShutdownReason::Error;
    }
    // A client needs a single peer slot. When a local address is given its port stays 0, so the
    // system picks the port.
    _host = enet_host_create(_options.LocalAddress.empty() ? nullptr : &local, 1, kChannels, 0, 0);
    if (_host == nullptr)
    {
        error = "cannot open a UDP socket";
        return ShutdownReason::Error;
    }
    ApplyLimits();
    ENetPeer* peer = enet_host_connect(_host, &address, kChannels, 0);
    if (peer == nullptr)
    {
        error = "cannot start connecting to " + endpoint.Address.ToString();
        return ShutdownReason::Error;
    }
    const ConnectionId id = _nextConnection++;
    // Tagged before the handshake completes, so that Poll recognises the peer in its connect event
    // and keeps this id instead of giving out a second one.
    Tag(peer, id);
    Configure(peer);
    _peers[id] = peer;
    return ShutdownReason::Ok;
}

void EnetTransport::Send(ConnectionId connection, TransportChannel channel,
                         std::span<const std::uint8_t> data)
{
    const auto it = _peers.find(connection);
    // Data for an unknown or already closed connection is dropped silently; a caller may still
    // hold an id whose Disconnected event it has not read yet.
    if (_host == nullptr || it == _peers.end())
    {
        return;
    }
    const bool reliable = channel == TransportChannel::Reliable;
    ENetPacket* packet = enet_packet_create(
        data.data(), data.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
    if (packet == nullptr)
    {
        return;
    }
    // ENet takes ownership of the packet only when this returns 0; on failure it is still ours and
    // has to be destroyed below.
    if (enet_peer_send(it->second, reliable ? 0 : 1, packet) != 0)
    {
        Debug::LogError("EnetTransport: a packet of " + std::to_string(data.size()) +
                        " bytes could not be sent (the most is " + std::to_string(_options.MaxPacketBytes) +
                        ")");
        enet_packet_destroy(packet);
    }
}

void EnetTransport::Disconnect(ConnectionId connection)
{
    const auto it = _peers.find(connection);
    if (it == _peers.end())
    {
        return;
    }
    // Packets already queued go out before the disconnection.
    enet_peer_disconnect_later(it->second, 0);
    // With the tag and the map entry gone, ENet's later disconnect event finds id 0, so a local
    // Disconnect reports no Disconnected event to the caller.
    it->second->data = nullptr;
    _peers.erase(it);
}

void EnetTransport::Poll(std::vector<TransportEvent>& events)
{
    if (_host == nullptr)
    {
        return;
    }
    ENetEvent event;
    // A timeout of 0 means that this does not wait; the loop runs until ENet has no more events.
    while (enet_host_service(_host, &event, 0) > 0)
    {
        switch (event.type)
        {
        case ENET_EVENT_TYPE_CONNECT:
        {
            ConnectionId id = IdOf(event.peer);
            // Id 0 is a peer that connected to this server. A client's own peer was tagged in
            // Connect and keeps its id.
            if (id == 0)
            {
                id = _nextConnection++;
                Tag(event.peer, id);
                Configure(event.peer);
                _peers[id] = event.peer;
            }
            events.push_back(
                TransportEvent{TransportEvent::Kind::Connected, id, TransportChannel::Reliable, {}});
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE:
        {
            const ConnectionId id = IdOf(event.peer);
            // Packets of a peer that was let go, or that is marked for dropping, are discarded
            // even if they were queued earlier.
            if (id != 0 && _peers.count(id) != 0 && !IsMarked(event.peer))
            {
                TransportEvent received{TransportEvent::Kind::Received,
                                        id,
                                        event.channelID == 0 ? TransportChannel::Reliable
                                                             : TransportChannel::Unreliable,
                                        {}};
                // The bytes are copied because the packet is destroyed just below.
                received.Data.assign(event.packet->data, event.packet->data + event.packet->dataLength);
                events.push_back(std::move(received));
            }
            // A received packet belongs to the caller of enet_host_service, so it is destroyed
            // whether or not it was passed on.
            enet_packet_destroy(event.packet);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
        {
            const ConnectionId id = IdOf(event.peer);
            // Only a connection still in the map is reported, so one that was already removed does
            // not end twice.
            if (id != 0 && _peers.erase(id) != 0)
            {
                events.push_back(
                    TransportEvent{TransportEvent::Kind::Disconnected, id, TransportChannel::Reliable, {}});
            }
            // ENet reuses peer slots, and a tag left behind would give the next connection in this
            // slot the old id.
            event.peer->data = nullptr;
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    // Done after the loop so that marks set during this poll take effect in it, with Disconnected
    // placed after the data already received.
    DropOversizedSenders(events);
    LetGoOfStalledHandshakes();
}

void EnetTransport::LetGoOfStalledHandshakes()
{
    // Only a listening host has incoming handshakes; a client's pending attempt is left to ENet's
    // time-outs.
    if (!_listening)
    {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const auto limit = std::chrono::milliseconds(_options.HandshakeMilliseconds);
    // The slots in their handshake, newest first: a real handshake completes within a round trip, so the
    // oldest are the ones let go of when there are too many.
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::size_t>> open;
    for (std::size_t i = 0; i < _host->peerCount; ++i)
    {
        ENetPeer& peer = _host->peers[i];
        // The state alone is not enough: a null data pointer shows that Poll has not yet reported
        // the peer as connected.
        const bool inHandshake =
            peer.data == nullptr && (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
                                     peer.state == ENET_PEER_STATE_CONNECTION_PENDING ||
                                     peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED);
        if (!inHandshake)
        {
            _handshakes.erase(i);
            continue;
        }
        auto [it, added] = _handshakes.try_emplace(i, Handshake{peer.connectID, now});
        // A different connect id means that the slot now holds another handshake, so its clock
        // starts again instead of inheriting the old time.
        if (!added && it->second.ConnectId != peer.connectID)
        {
            it->second = Handshake{peer.connectID, now};
        }
        open.emplace_back(it->second.Since, i);
    }
    // Pairs compare by time first, so descending order puts the newest in front; equal times fall
    // back to the higher slot index.
    std::sort(open.begin(), open.end(), std::greater<>());
    const std::size_t cap = std::max<std::size_t>(1, _options.MaxHalfOpen);
    for (std::size_t n = 0; n < open.size(); ++n)
    {
        const auto [since, index] = open[n];
        // With a cap of 4 and six open handshakes, positions 4 and 5, the two oldest, are reset
        // even if they are within the time limit.
        if (n >= cap || now - since > limit)
        {
            // Forgotten without a word: a handshake that never completed has nothing to be told.
            enet_peer_reset(&_host->peers[index]);
            _handshakes.erase(index);
        }
    }
}

void EnetTransport::DropOversizedSenders(std::vector<TransportEvent>& events)
{
    for (auto it = _peers.begin(); it != _peers.end();)
    {
        ENetPeer* peer = it->second;
        if (!IsMarked(peer))
        {
            ++it;
            continue;
        }
        const ConnectionId id = it->first;
        Debug::LogWarning("EnetTransport: connection " + std::to_string(id) + " sent a packet larger than " +
                          std::to_string(_options.MaxPacketBytes) + " bytes; it is dropped");
        // The pointer is cleared, mark included, so the slot carries nothing over to its next
        // peer.
        peer->data = nullptr;
        // This notifies the peer and resets the slot at once without raising an ENet event, which
        // is why Disconnected is pushed here.
        enet_peer_disconnect_now(peer, 0);
        // Erasing returns the next entry, so the loop goes on without using an invalid iterator.
        it = _peers.erase(it);
        events.push_back(
            TransportEvent{TransportEvent::Kind::Disconnected, id, TransportChannel::Reliable, {}});
    }
}

void EnetTransport::Flush()
{
    if (_host != nullptr)
    {
        // Sends what is queued without reading incoming data, so no events are lost here.
        enet_host_flush(_host);
    }
}

void EnetTransport::Close()
{
    // Makes a second Close harmless, such as the destructor's after an explicit one.
    if (_host == nullptr)
    {
        return;
    }
    for (auto& [id, peer] : _peers)
    {
        (void)id;
        enet_peer_disconnect_later(peer, 0);
        peer->data = nullptr;
    }
    // The connections are forgotten before the wait, and Close reports no Disconnected events for
    // them.
    _peers.clear();
    enet_host_flush(_host);
    // Give the peers a moment to receive what is queued and the disconnection.
    const auto until = std::chrono::steady_clock::now() + kCloseGrace;
    ENetEvent event;
    while (std::chrono::steady_clock::now() < until)
    {
        bool anyConnected = false;
        for (std::size_t i = 0; i < _host->peerCount; ++i)
        {
            const ENetPeerState state = _host->peers[i].state;
            // A peer in either of these states has finished disconnecting; when no other is left
            // the wait ends early.
            if (state != ENET_PEER_STATE_DISCONNECTED && state != ENET_PEER_STATE_ZOMBIE)
            {
                anyConnected = true;
            }
        }
        if (!anyConnected)
        {
            break;
        }
        // Waits up to 10 ms for an event, which keeps the loop from spinning. Late packets are no
        // longer delivered but still have to be freed.
        if (enet_host_service(_host, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
        {
            enet_packet_destroy(event.packet);
        }
    }
    enet_host_destroy(_host);
    // A null host lets Listen or Connect be called again. The id counter is not reset, so a new
    // connection does not get an old id.
    _host = nullptr;
    _listening = false;
    _handshakes.clear();
}

} // namespace Vantrel::Platform::Net
