/*
 * Numbers outgoing messages and puts incoming ones back in order. Send only queues; Update does
 * the transmitting and repeats it until Acknowledge erases the entry. OnDatagram handles both
 * kinds of datagram: an acknowledgement feeds Acknowledge, data is delivered or buffered and then
 * answered through SendAck.
 */
#include "platform/net/ReliableChannel.h"

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"

#include <algorithm>

namespace Vantrel::Platform::Net
{
namespace
{

constexpr std::uint8_t kData = 0xD1;
constexpr std::uint8_t kAck = 0xA1;
constexpr std::size_t kMaxBuffered = 4096;

} // namespace

void ReliableChannel::Send(std::span<const std::uint8_t> message)
{
    _unacked.push_back(Pending{_nextSequence++, std::vector<std::uint8_t>(message.begin(), message.end()),
                               0.0, false, false});
}

double ReliableChannel::RetransmissionTimeout() const
{
    // Before any measurement the round trip counts as 0.1, giving 0.21; the floor of 0.03 applies
    // to round trips under 0.01.
    return std::max(0.03, _rtt * 2.0 + 0.01);
}

void ReliableChannel::Update(double now, const Transmit& transmit)
{
    const double timeout = RetransmissionTimeout();
    for (Pending& pending : _unacked)
    {
        if (pending.sent && now - pending.sentAt < timeout)
        {
            continue;
        }
        if (pending.sent)
        {
            pending.resent = true;
            ++_retransmissions;
        }
        pending.sent = true;
        pending.sentAt = now;
        // One byte of kind and four of sequence precede the data.
        ByteWriter writer(pending.data.size() + 5);
        writer.WriteU8(kData);
        writer.WriteU32(pending.sequence);
        writer.WriteBytes(pending.data);
        transmit(writer.Take());
    }
}

// Sends the next sequence wanted, not the last one received. If 5 is wanted and 7 and 8 are
// buffered, their distances 2 and 3 set bits 1 and 2, so the mask is 6.
void ReliableChannel::SendAck(const Transmit& transmit) const
{
    std::uint32_t mask = 0;
    for (const auto& [sequence, data] : _outOfOrder)
    {
        (void)data;
        const std::uint32_t distance = sequence - _nextExpected;
        if (distance >= 1 && distance <= 32)
        {
            mask |= 1u << (distance - 1);
        }
    }
    ByteWriter writer(9);
    writer.WriteU8(kAck);
    writer.WriteU32(_nextExpected);
    writer.WriteU32(mask);
    transmit(writer.Take());
}

void ReliableChannel::Acknowledge(std::uint32_t cumulative, std::uint32_t mask, double now)
{
    auto acknowledged = [&](std::uint32_t sequence)
    {
        if (sequence < cumulative)
        {
            return true;
        }
        const std::uint32_t distance = sequence - cumulative;
        return distance >= 1 && distance <= 32 && (mask & (1u << (distance - 1))) != 0;
    };
    for (auto it = _unacked.begin(); it != _unacked.end();)
    {
        if (it->sent && acknowledged(it->sequence))
        {
            // After a resend it is unclear which transmission was acknowledged, so the time is not
            // used as a sample.
            if (!it->resent)
            {
                const double sample = now - it->sentAt;
                // The first sample replaces the initial guess, later ones count one eighth: 0.1
                // with a sample of 0.18 becomes 0.11.
                _rtt = _rttMeasured ? _rtt * 0.875 + sample * 0.125 : sample;
                _rttMeasured = true;
            }
            it = _unacked.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

bool ReliableChannel::OnDatagram(std::span<const std::uint8_t> datagram, double now, const Transmit& transmit,
                                 std::vector<std::vector<std::uint8_t>>& delivered)
{
    ByteReader reader(datagram);
    std::uint8_t kind = 0;
    std::uint32_t value = 0;
    if (!reader.ReadU8(kind) || !reader.ReadU32(value))
    {
        return false;
    }
    if (kind == kAck)
    {
        std::uint32_t mask = 0;
        if (!reader.ReadU32(mask) || !reader.AtEnd())
        {
            return false;
        }
        Acknowledge(value, mask, now);
        return true;
    }
    if (kind != kData)
    {
        return false;
    }
    const std::uint32_t sequence = value;
    std::span<const std::uint8_t> payload;
    reader.ReadSpan(reader.Remaining(), payload);
    if (sequence == _nextExpected)
    {
        delivered.emplace_back(payload.begin(), payload.end());
        ++_nextExpected;
        // If 5 was wanted and 6 and 7 are buffered, the arrival of 5 delivers all three and 8 is
        // wanted next.
        for (auto it = _outOfOrder.find(_nextExpected); it != _outOfOrder.end();
             it = _outOfOrder.find(_nextExpected))
        {
            delivered.push_back(std::move(it->second));
            _outOfOrder.erase(it);
            ++_nextExpected;
        }
    }
    else if (sequence > _nextExpected && _outOfOrder.size() < kMaxBuffered)
    {
        // A duplicate leaves the buffered copy as it is.
        _outOfOrder.try_emplace(sequence, payload.begin(), payload.end());
    }
    // Old duplicates are acknowledged too, since the earlier acknowledgement may have been lost
    // and the sender would keep resending. A message refused by a full buffer is missing from the
    // mask, so it is sent again.
    SendAck(transmit);
    return true;
}

} // namespace Vantrel::Platform::Net
