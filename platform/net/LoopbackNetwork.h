#pragma once

#include "platform/net/INetTransport.h"
#include "platform/net/LinkConditions.h"
#include "platform/net/ReliableChannel.h"
#include "platform/net/TransportTraffic.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Vantrel::Platform::Net
{

// An in-memory network for many peers in one process (tests, tools). Transports made by CreateTransport
// listen under a session's region and name or connect to one; every datagram between them is delayed,
// jittered and possibly lost as the link conditions say, with a seeded random source, so a run is repeatable.
// The reliable channel runs ReliableChannel over the same lossy link. Time is read from the clock (by default
// Time::RealtimeSinceStartup of the current engine, which tests advance frame by frame).
//
// A transport that disconnects, closes or is destroyed keeps delivering the reliable data it has already sent
// before the other side learns of the disconnection. Main thread only.
class LoopbackNetwork : public std::enable_shared_from_this<LoopbackNetwork>
{
public:
    struct Statistics
    {
        std::uint64_t Datagrams = 0;
        std::uint64_t Lost = 0;
        std::uint64_t Bytes = 0;
        std::uint64_t Retransmissions = 0;
    };

    static std::shared_ptr<LoopbackNetwork> Create(LinkConditions conditions = {}, std::uint32_t seed = 1);

    std::shared_ptr<INetTransport> CreateTransport();

    void SetConditions(const LinkConditions& conditions) { _conditions = conditions; }
    const LinkConditions& Conditions() const { return _conditions; }
    void SetClock(std::function<double()> clock) { _clock = std::move(clock); }
    double Now() const;
    const Statistics& GetStatistics() const { return _statistics; }

    LoopbackNetwork(LinkConditions conditions, std::uint32_t seed);
    LoopbackNetwork(const LoopbackNetwork&) = delete;
    LoopbackNetwork& operator=(const LoopbackNetwork&) = delete;

private:
    friend class LoopbackTransport;

    struct Datagram
    {
        double deliverAt;
        std::uint64_t order;
        TransportChannel channel;
        std::vector<std::uint8_t> bytes;
    };
    struct Notice
    {
        double deliverAt;
        std::uint64_t order;
        TransportEvent::Kind kind;
    };
    struct Side
    {
        std::uint32_t endpoint = 0;
        ConnectionId id = 0;
        ReliableChannel reliable;
        std::vector<Datagram> inbound;
        std::vector<Notice> notices;
        bool attached = true; // still known to its transport
        bool closing = false; // disconnecting once its reliable data is delivered
        double closingSince = 0.0;
        bool finished = false; // the other side has been told of the disconnection
    };
    struct Link
    {
        Side sides[2]; // 0: the listening side, 1: the connecting side
    };
    struct Endpoint
    {
        bool alive = true;
        std::string sessionKey;
        int maxConnections = 0;
        ConnectionId nextConnection = 1;
        std::map<ConnectionId, std::pair<std::size_t, int>> connections; // id -> link, side
        TransportTraffic traffic;
    };

    static std::string SessionKey(const TransportEndpoint& endpoint);
    std::uint32_t AddEndpoint();
    ShutdownReason Listen(std::uint32_t endpoint, const TransportEndpoint& where, int maxConnections,
                          std::string& error);
    ShutdownReason Connect(std::uint32_t endpoint, const TransportEndpoint& where, std::string& error);
    void Send(std::uint32_t endpoint, ConnectionId connection, TransportChannel channel,
              std::span<const std::uint8_t> data);
    void Disconnect(std::uint32_t endpoint, ConnectionId connection);
    void Poll(std::uint32_t endpoint, std::vector<TransportEvent>& events);
    void Flush(std::uint32_t endpoint);
    void Close(std::uint32_t endpoint);
    const TransportTraffic& Traffic(std::uint32_t endpoint) const { return _endpoints[endpoint].traffic; }
    void CountReceived(std::uint32_t endpoint, const Datagram& datagram);

    Side* FindSide(std::uint32_t endpoint, ConnectionId connection, std::size_t& link, int& side);
    void Transmit(std::size_t link, int toSide, TransportChannel channel, std::vector<std::uint8_t> bytes);
    void Notify(std::size_t link, int toSide, TransportEvent::Kind kind, double delay);
    // Delivers what is due at `side` of `link`; pumps the reliable data of both sides when the other side's
    // transport is gone.
    void Service(std::size_t link, int side, double now, std::vector<TransportEvent>* events);
    void FinishClosing(std::size_t link, int side, double now);
    double DrawDelay();

    LinkConditions _conditions;
    std::mt19937 _random;
    std::function<double()> _clock;
    std::vector<Endpoint> _endpoints;
    std::vector<std::unique_ptr<Link>> _links;
    std::map<std::string, std::uint32_t> _sessions;
    std::uint64_t _order = 0;
    Statistics _statistics;
};

} // namespace Vantrel::Platform::Net
