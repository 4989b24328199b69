#include "platform/net/InputSender.h"

#include "platform/net/NetworkRunner.h"
#include "platform/net/SnapshotApplier.h"
#include "platform/net/WireProtocol.h"

#include <algorithm>

namespace Vantrel::Platform::Net
{

void InputSender::Send()
{
    if (!_runner._welcomed || _runner._serverConnection == 0 || !_runner._transport)
    {
        return;
    }
    std::vector<Tick> due;
    _snapshots.Timeline().DueInputTicks(_snapshots.ServerRoundTrip().Seconds(), due);
    // One packet per tick at most, whatever the frame rate, so that a sound client stays far under the
    // server's flood limits.
    if (due.empty() && _runner._localTime - _lastSent < _runner._deltaTime)
    {
        return;
    }
    _lastSent = _runner._localTime;
    for (Tick tick : due)
    {
        NetworkInput input;
        _runner.CollectLocalInput(input, tick);
        _sent[tick.Raw] = input;
        _runner._predictor.Forward(tick, input);
        if (!_runner._running)
        {
            return;
        }
    }
    while (!_sent.empty() &&
           _sent.begin()->first <= _sent.rbegin()->first - static_cast<std::int32_t>(kRedundantInputs))
    {
        _sent.erase(_sent.begin());
    }
    WireProtocol::InputPacket packet;
    const StateFrame* newest = _snapshots.Newest();
    packet.AckTick = newest != nullptr ? newest->FrameTick : Tick();
    packet.SendTime = _runner.NowMs();
    if (_snapshots.HasServerTime())
    {
        packet.EchoTime = _snapshots.ServerTime();
        packet.HoldTime = static_cast<std::uint16_t>(
            std::clamp((_runner._localTime - _snapshots.ServerTimeArrival()) * 1000.0, 0.0, 65535.0));
    }
    if (!_sent.empty())
    {
        packet.FirstTick = Tick(_sent.begin()->first);
        const std::int32_t last = _sent.rbegin()->first;
        for (std::int32_t t = packet.FirstTick.Raw; t <= last; ++t)
        {
            const auto it = _sent.find(t);
            packet.Inputs.push_back(it != _sent.end() ? it->second : NetworkInput());
        }
    }
    _runner._transport->Send(_runner._serverConnection, TransportChannel::Unreliable,
                             WireProtocol::Encode(packet));
}

} // namespace Vantrel::Platform::Net
