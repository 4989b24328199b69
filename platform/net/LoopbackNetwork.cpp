/*
 * Carries datagrams between transports in one process, delaying and losing them as the link
 * conditions say. Endpoints and links are referred to by index; a link has side 0 for the listener
 * and side 1 for the client, each with its own arrivals, notices and reliable channel. Sending
 * puts a datagram in the far side's queue with a delivery time, and polling an endpoint turns what
 * is due into events. Nothing runs in the background: queues advance only when an endpoint is
 * polled or flushed, and a side that has disconnected is also pumped by its peer.
 */
#include "platform/net/LoopbackNetwork.h"

#include "platform/engine/Time.h"
#include "platform/net/LoopbackTransport.h"

#include <algorithm>

namespace Vantrel::Platform::Net
{
namespace
{

// A side that asked to disconnect is dropped after this long even if its reliable data never got through.
constexpr double kClosingGiveUpSeconds = 5.0;

} // namespace

// The network has to be owned by a shared pointer, because CreateTransport calls shared_from_this,
// which throws without such an owner.
std::shared_ptr<LoopbackNetwork> LoopbackNetwork::Create(LinkConditions conditions, std::uint32_t seed)
{
    return std::make_shared<LoopbackNetwork>(conditions, seed);
}

LoopbackNetwork::LoopbackNetwork(LinkConditions conditions, std::uint32_t seed)
    : _conditions(conditions), _random(seed)
{
}

std::shared_ptr<INetTransport> LoopbackNetwork::CreateTransport()
{
    return std::make_shared<LoopbackTransport>(shared_from_this(), AddEndpoint());
}

// Every delivery time and closing timeout is measured on this clock. A clock that was set replaces
// the engine's real time, so delays then pass only as that clock advances.
double LoopbackNetwork::Now() const
{
    return _clock ? _clock() : Time::RealtimeSinceStartup();
}

// The region is part of the key, so the same session name can run once in each region: "eu" and
// "lobby" give "eu/lobby".
std::string LoopbackNetwork::SessionKey(const TransportEndpoint& endpoint)
{
    return endpoint.Region + "/" + endpoint.SessionName;
}

// The position in the list is the endpoint's id, which links and sessions store, so entries must
// keep their places even after an endpoint closes.
std::uint32_t LoopbackNetwork::AddEndpoint()
{
    _endpoints.emplace_back();
    return static_cast<std::uint32_t>(_endpoints.size() - 1);
}

// Jitter can exceed the fixed delay: 0.05 s with a draw of -0.07 s would be -0.02 s, which becomes
// 0. The generator is drawn from only when there is jitter.
double LoopbackNetwork::DrawDelay()
{
    double delay = _conditions.DelaySeconds;
    if (_conditions.JitterSeconds > 0.0)
    {
        std::uniform_real_distribution<double> jitter(-_conditions.JitterSeconds, _conditions.JitterSeconds);
        delay += jitter(_random);
    }
    return std::max(0.0, delay);
}

ShutdownReason LoopbackNetwork::Listen(std::uint32_t endpoint, const TransportEndpoint& where,
                                       int maxConnections, std::string& error)
{
    const std::string key = SessionKey(where);
    // An entry whose endpoint is no longer alive does not block the name; it is overwritten below.
    if (auto it = _sessions.find(key); it != _sessions.end() && _endpoints[it->second].alive)
    {
        error =
            "a session named \"" + where.SessionName + "\" already runs in region \"" + where.Region + "\"";
        return ShutdownReason::ServerInRoom;
    }
    _sessions[key] = endpoint;
    _endpoints[endpoint].sessionKey = key;
    _endpoints[endpoint].maxConnections = maxConnections;
    return ShutdownReason::Ok;
}

ShutdownReason LoopbackNetwork::Connect(std::uint32_t endpoint, const TransportEndpoint& where,
                                        std::string& error)
{
    const auto it = _sessions.find(SessionKey(where));
    if (it == _sessions.end() || !_endpoints[it->second].alive)
    {
        error = "no session named \"" + where.SessionName + "\" in region \"" + where.Region + "\"";
        return ShutdownReason::GameNotFound;
    }
    Endpoint& server = _endpoints[it->second];
    Endpoint& client = _endpoints[endpoint];
    auto link = std::make_unique<Link>();
    const std::size_t index = _links.size();
    link->sides[0].endpoint = it->second;
    // Each endpoint numbers its connections by itself, so the two ends of one link may know it by
    // different ids.
    link->sides[0].id = server.nextConnection++;
    link->sides[1].endpoint = endpoint;
    link->sides[1].id = client.nextConnection++;
    _links.push_back(std::move(link));
    // The client gets its table entry before the capacity check, since Poll finds links through
    // that table and a refused client must still receive its Disconnected notice.
    client.connections[_links[index]->sides[1].id] = {index, 1};
    if (static_cast<int>(server.connections.size()) >= server.maxConnections)
    {
        // Refused: the client learns it after a round trip; the server never sees the attempt.
        _links[index]->sides[0].attached = false;
        // Marked finished so that the client's polling does not pump a server side that never took
        // part.
        _links[index]->sides[0].finished = true;
        Notify(index, 1, TransportEvent::Kind::Disconnected, 2.0 * _conditions.DelaySeconds);
        return ShutdownReason::Ok;
    }
    server.connections[_links[index]->sides[0].id] = {index, 0};
    Notify(index, 0, TransportEvent::Kind::Connected, _conditions.DelaySeconds);
    // With a delay of 0.05 s the server hears of the connection after 0.05 s and the client after
    // 0.1 s, as if an answer had travelled back.
    Notify(index, 1, TransportEvent::Kind::Connected, 2.0 * _conditions.DelaySeconds);
    return ShutdownReason::Ok;
}

// Looks only in the endpoint's table of open connections, so a connection already being
// disconnected gives null. `link` and `side` are written only on success.
LoopbackNetwork::Side* LoopbackNetwork::FindSide(std::uint32_t endpoint, ConnectionId connection,
                                                 std::size_t& link, int& side)
{
    auto& connections = _endpoints[endpoint].connections;
    const auto it = connections.find(connection);
    if (it == connections.end())
    {
        return nullptr;
    }
    link = it->second.first;
    side = it->second.second;
    return &_links[link]->sides[side];
}

// Puts one datagram on the link towards `toSide`. Both channels pass through here, including what
// the reliable channel sends for itself, so all of it is subject to loss and delay.
void LoopbackNetwork::Transmit(std::size_t link, int toSide, TransportChannel channel,
                               std::vector<std::uint8_t> bytes)
{
    // Counted before the loss draw, so a lost datagram is included in the totals and in the
    // sender's traffic.
    ++_statistics.Datagrams;
    _statistics.Bytes += bytes.size();
    TransportTraffic& sender = _endpoints[_links[link]->sides[1 - toSide].endpoint].traffic;
    TransportTraffic::Flow& sent =
        channel == TransportChannel::Reliable ? sender.SentReliable : sender.SentUnreliable;
    ++sent.Datagrams;
    sent.Bytes += bytes.size();
    if (_conditions.LossRate > 0.0)
    {
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        if (chance(_random) < _conditions.LossRate)
        {
            ++_statistics.Lost;
            return;
        }
    }
    // Each datagram draws its own delay, so a later one can overtake an earlier one; the order
    // number settles equal delivery times.
    const double deliverAt = Now() + DrawDelay();
    _links[link]->sides[toSide].inbound.push_back(Datagram{deliverAt, _order++, channel, std::move(bytes)});
}

void LoopbackNetwork::CountReceived(std::uint32_t endpoint, const Datagram& datagram)
{
    TransportTraffic& receiver = _endpoints[endpoint].traffic;
    TransportTraffic::Flow& received = datagram.channel == TransportChannel::Reliable
                                           ? receiver.ReceivedReliable
                                           : receiver.ReceivedUnreliable;
    ++received.Datagrams;
    received.Bytes += datagram.bytes.size();
}

// Notices bypass loss and jitter, so the start and end of a connection are reported even on a link
// that loses every datagram.
void LoopbackNetwork::Notify(std::size_t link, int toSide, TransportEvent::Kind kind, double delay)
{
    _links[link]->sides[toSide].notices.push_back(Notice{Now() + delay, _order++, kind});
}

void LoopbackNetwork::Send(std::uint32_t endpoint, ConnectionId connection, TransportChannel channel,
                           std::span<const std::uint8_t> data)
{
    std::size_t link = 0;
    int side = 0;
    Side* me = FindSide(endpoint, connection, link, side);
    if (me == nullptr || me->closing)
    {
        return;
    }
    if (channel == TransportChannel::Reliable)
    {
        // Only handed to the reliable channel here; it is given no way to transmit until a Flush
        // or a Poll updates it.
        me->reliable.Send(data);
    }
    else
    {
        Transmit(link, 1 - side, TransportChannel::Unreliable,
                 std::vector<std::uint8_t>(data.begin(), data.end()));
    }
}

// Takes the connection from the endpoint's table at once, so no more events or sends go through
// it. The side itself lives on as closing until FinishClosing lets go of it.
void LoopbackNetwork::Disconnect(std::uint32_t endpoint, ConnectionId connection)
{
    std::size_t link = 0;
    int side = 0;
    Side* me = FindSide(endpoint, connection, link, side);
    if (me == nullptr || me->closing)
    {
        return;
    }
    me->closing = true;
    me->closingSince = Now();
    _endpoints[endpoint].connections.erase(connection);
    me->attached = false;
}

// Completes a disconnect once the reliable data is acknowledged or the time limit is reached. With
// data outstanding since second 100, it still waits at 104.9 and gives up at 105. Either end's
// polling may call this, and the finished flag keeps the peer from being notified twice.
void LoopbackNetwork::FinishClosing(std::size_t link, int side, double now)
{
    Side& me = _links[link]->sides[side];
    if (me.finished)
    {
        return;
    }
    if (me.reliable.HasUnacknowledged() && now - me.closingSince < kClosingGiveUpSeconds)
    {
        return;
    }
    me.finished = true;
    Side& other = _links[link]->sides[1 - side];
    // When both ends disconnected, the other one is no longer attached and needs no notice.
    if (other.attached && !other.finished)
    {
        Notify(link, 1 - side, TransportEvent::Kind::Disconnected, _conditions.DelaySeconds);
    }
}

// Advances one side of a link to `now`: first the Connected notice, then due datagrams, then the
// reliable channel, then closing, and last the Disconnected notice. The order matters because the
// caller must see a connection open before its data and get nothing after its end.
void LoopbackNetwork::Service(std::size_t link, int side, double now, std::vector<TransportEvent>* events)
{
    Link& l = *_links[link];
    Side& me = l.sides[side];
    Side& other = l.sides[1 - side];
    const auto transmitToOther = [this, link, side](std::vector<std::uint8_t> bytes)
    { Transmit(link, 1 - side, TransportChannel::Reliable, std::move(bytes)); };
    const auto transmitToMe = [this, link, side](std::vector<std::uint8_t> bytes)
    { Transmit(link, side, TransportChannel::Reliable, std::move(bytes)); };

    // A connection is announced before anything that arrived on it.
    std::sort(me.notices.begin(), me.notices.end(),
              [](const Notice& a, const Notice& b) { return a.order < b.order; });
    for (auto it = me.notices.begin(); it != me.notices.end();)
    {
        // A due Disconnected notice is left for the last loop, so that data due at the same time
        // is reported first.
        if (it->deliverAt > now || it->kind != TransportEvent::Kind::Connected)
        {
            ++it;
            continue;
        }
        it = me.notices.erase(it);
        if (events != nullptr && me.attached)
        {
            events->push_back(
                TransportEvent{TransportEvent::Kind::Connected, me.id, TransportChannel::Reliable, {}});
        }
    }

    // What arrived for me.
    std::vector<Datagram> due;
    for (auto it = me.inbound.begin(); it != me.inbound.end();)
    {
        if (it->deliverAt <= now)
        {
            due.push_back(std::move(*it));
            it = me.inbound.erase(it);
        }
        else
        {
            ++it;
        }
    }
    // The queue is in sending order, but jitter may have changed the arrival order, so what is due
    // is sorted by delivery time.
    std::sort(due.begin(), due.end(),
              [](const Datagram& a, const Datagram& b)
              { return a.deliverAt != b.deliverAt ? a.deliverAt < b.deliverAt : a.order < b.order; });
    for (Datagram& datagram : due)
    {
        CountReceived(me.endpoint, datagram);
        if (datagram.channel == TransportChannel::Unreliable)
        {
            if (events != nullptr && me.attached)
            {
                events->push_back(TransportEvent{TransportEvent::Kind::Received, me.id,
                                                 TransportChannel::Unreliable, std::move(datagram.bytes)});
            }
            continue;
        }
        std::vector<std::vector<std::uint8_t>> delivered;
        // Runs for a detached side too: its messages are dropped below, but the channel must still
        // take in datagrams for its own unacknowledged data to be settled.
        me.reliable.OnDatagram(datagram.bytes, now, transmitToOther, delivered);
        if (events != nullptr && me.attached)
        {
            for (auto& message : delivered)
            {
                events->push_back(TransportEvent{TransportEvent::Kind::Received, me.id,
                                                 TransportChannel::Reliable, std::move(message)});
            }
        }
    }
    me.reliable.Update(now, transmitToOther);

    // A side whose transport is gone cannot pump itself: do it for it, so its last reliable data still
    // arrives.
    if (!other.attached && !other.finished)
    {
        std::vector<Datagram> otherDue;
        for (auto it = other.inbound.begin(); it != other.inbound.end();)
        {
            if (it->deliverAt <= now)
            {
                otherDue.push_back(std::move(*it));
                it = other.inbound.erase(it);
            }
            else
            {
                ++it;
            }
        }
        for (Datagram& datagram : otherDue)
        {
            CountReceived(other.endpoint, datagram);
            if (datagram.channel == TransportChannel::Reliable)
            {
                std::vector<std::vector<std::uint8_t>> ignored;
                // The game on that side has already let go of the connection, so messages
                // delivered to it are discarded.
                other.reliable.OnDatagram(datagram.bytes, now, transmitToMe, ignored);
            }
        }
        other.reliable.Update(now, transmitToMe);
        // May queue the Disconnected notice for this side; with no delay configured, the last loop
        // reports it within this same call.
        FinishClosing(link, 1 - side, now);
    }
    if (me.closing)
    {
        FinishClosing(link, side, now);
    }

    // The end of the connection, after everything that arrived before it.
    for (auto it = me.notices.begin(); it != me.notices.end();)
    {
        if (it->deliverAt > now)
        {
            ++it;
            continue;
        }
        const TransportEvent::Kind kind = it->kind;
        it = me.notices.erase(it);
        if (!me.attached)
        {
            continue;
        }
        if (events != nullptr)
        {
            events->push_back(TransportEvent{kind, me.id, TransportChannel::Reliable, {}});
        }
        if (kind == TransportEvent::Kind::Disconnected)
        {
            // The peer has ended the connection, so this side is finished without a closing phase
            // of its own. Leaving the table stops further polling and sending, and the loop ends
            // so that no event follows the Disconnected one.
            me.attached = false;
            me.finished = true;
            _endpoints[me.endpoint].connections.erase(me.id);
            break;
        }
    }
}

void LoopbackNetwork::Poll(std::uint32_t endpoint, std::vector<TransportEvent>& events)
{
    const double now = Now();
    std::vector<std::size_t> links;
    std::vector<int> sides;
    // The links are copied out first because Service erases from this table when a connection
    // ends, which would break the iteration.
    for (const auto& [id, where] : _endpoints[endpoint].connections)
    {
        (void)id;
        links.push_back(where.first);
        sides.push_back(where.second);
    }
    // Sides this endpoint is disconnecting are no longer in its table but still need pumping.
    for (std::size_t i = 0; i < _links.size(); ++i)
    {
        for (int s = 0; s < 2; ++s)
        {
            const Side& side = _links[i]->sides[s];
            // Disconnect removed these sides from the table, so none is serviced twice in one
            // poll.
            if (side.endpoint == endpoint && side.closing && !side.finished)
            {
                links.push_back(i);
                sides.push_back(s);
            }
        }
    }
    for (std::size_t i = 0; i < links.size(); ++i)
    {
        Service(links[i], sides[i], now, &events);
    }
}

// Lets the reliable channels send what they hold without waiting for the next poll. It reads no
// arrivals and raises no events; unreliable data already left in Send.
void LoopbackNetwork::Flush(std::uint32_t endpoint)
{
    const double now = Now();
    for (const auto& [id, where] : _endpoints[endpoint].connections)
    {
        (void)id;
        const std::size_t link = where.first;
        const int side = where.second;
        _links[link]->sides[side].reliable.Update(
            now, [this, link, side](std::vector<std::uint8_t> bytes)
            { Transmit(link, 1 - side, TransportChannel::Reliable, std::move(bytes)); });
    }
}

void LoopbackNetwork::Close(std::uint32_t endpoint)
{
    // Must come before the disconnects, since Flush reaches only connections still in the table.
    Flush(endpoint);
    Endpoint& me = _endpoints[endpoint];
    std::vector<ConnectionId> ids;
    for (const auto& [id, where] : me.connections)
    {
        (void)where;
        ids.push_back(id);
    }
    // Disconnect erases from the table, hence the separate list of ids.
    for (ConnectionId id : ids)
    {
        Disconnect(endpoint, id);
    }
    me.alive = false;
    if (!me.sessionKey.empty())
    {
        const auto it = _sessions.find(me.sessionKey);
        // The entry is removed only while it still points to this endpoint, so another listener's
        // session under the same key stays registered.
        if (it != _sessions.end() && it->second == endpoint)
        {
            _sessions.erase(it);
        }
    }
}

} // namespace Vantrel::Platform::Net
