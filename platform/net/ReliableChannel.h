#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace Vantrel::Platform::Net
{

// Reliable, ordered delivery of messages over a datagram service that may lose, delay, duplicate and reorder
// datagrams: each message gets a sequence number and is sent again until the other side acknowledges it;
// the receiving side delivers every message exactly once, in sequence order, and acknowledges what it has
// (a cumulative sequence plus a mask of the 32 sequences after it). One object serves one direction's sending
// and the other direction's receiving of a connection. The owner carries the datagrams it produces
// (Transmit) and hands over those that arrive (OnDatagram).
class ReliableChannel
{
public:
    using Transmit = std::function<void(std::vector<std::uint8_t> datagram)>;

    void Send(std::span<const std::uint8_t> message);
    // Sends what has not been sent yet and again what has waited longer than the retransmission time.
    void Update(double now, const Transmit& transmit);
    // A datagram of this channel arrived. Appends the messages that are now deliverable, in order; may send
    // an acknowledgement. False for a datagram that is not one of this channel's.
    bool OnDatagram(std::span<const std::uint8_t> datagram, double now, const Transmit& transmit,
                    std::vector<std::vector<std::uint8_t>>& delivered);

    bool HasUnacknowledged() const { return !_unacked.empty(); }
    std::size_t Retransmissions() const { return _retransmissions; }
    double RetransmissionTimeout() const;

private:
    struct Pending
    {
        std::uint32_t sequence;
        std::vector<std::uint8_t> data;
        double sentAt;
        bool sent;
        bool resent;
    };

    void Acknowledge(std::uint32_t cumulative, std::uint32_t mask, double now);
    void SendAck(const Transmit& transmit) const;

    std::deque<Pending> _unacked;
    std::uint32_t _nextSequence = 1;
    std::uint32_t _nextExpected = 1;
    std::map<std::uint32_t, std::vector<std::uint8_t>> _outOfOrder;
    double _rtt = 0.1;
    bool _rttMeasured = false;
    std::size_t _retransmissions = 0;
};

} // namespace Vantrel::Platform::Net
