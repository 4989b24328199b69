/*
 * Gathers a client's due inputs, predicts with them and sends them to the server in one unreliable
 * packet with the acknowledgement and timing values. Sent inputs stay in a map by tick, so that
 * each packet can repeat recent ones. With no tick due, a packet still goes out once a tick length
 * has passed.
 */
#include "platform/net/InputSender.h"

#include "platform/net/ClientSide.h"
#include "platform/net/IRunnerHost.h"
#include "platform/net/RunnerState.h"
#include "platform/net/WireProtocol.h"

#include <algorithm>

namespace Vantrel::Platform::Net
{

void InputSender::Send()
{
    if (!_client.IsWelcomed() || _client.ServerConnection() == 0 || _state.Transport() == nullptr)
    {
        return;
    }
    SnapshotApplier& snapshots = _client.Snapshots();
    std::vector<Tick> due;
    snapshots.Timeline().DueInputTicks(snapshots.ServerRoundTrip().Seconds(), due);
    // One packet per tick at most, whatever the frame rate, so that a sound client stays far under the
    // server's flood limits.
    if (due.empty() && _state.LocalTime() - _lastSent < _state.DeltaTime())
    {
        return;
    }
    _lastSent = _state.LocalTime();
    for (Tick tick : due)
    {
        NetworkInput input;
        _host.CollectLocalInput(input, tick);
        _sent[tick.Raw] = input;
        _client.Predictor().Forward(tick, input);
        // The input callback is game code and may end the session, so nothing further is sent
        // then.
        if (!_state.IsRunning())
        {
            return;
        }
    }
    // With newest tick 100, ticks up to 90 go and 91 to 100 stay.
    while (!_sent.empty() &&
           _sent.begin()->first <= _sent.rbegin()->first - static_cast<std::int32_t>(kRedundantInputs))
    {
        _sent.erase(_sent.begin());
    }
    WireProtocol::InputPacket packet;
    const StateFrame* newest = snapshots.Newest();
    packet.AckTick = newest != nullptr ? newest->FrameTick : Tick();
    packet.SendTime = _state.NowMs();
    if (snapshots.HasServerTime())
    {
        packet.EchoTime = snapshots.ServerTime();
        packet.HoldTime = static_cast<std::uint16_t>(
            std::clamp((_state.LocalTime() - snapshots.ServerTimeArrival()) * 1000.0, 0.0, 65535.0));
    }
    if (!_sent.empty())
    {
        packet.FirstTick = Tick(_sent.begin()->first);
        const std::int32_t last = _sent.rbegin()->first;
        // The packet names only its first input's tick, so a gap is filled with an empty input to
        // keep positions matching ticks.
        for (std::int32_t t = packet.FirstTick.Raw; t <= last; ++t)
        {
            const auto it = _sent.find(t);
            packet.Inputs.push_back(it != _sent.end() ? it->second : NetworkInput());
        }
    }
    _state.Transport()->Send(_client.ServerConnection(), TransportChannel::Unreliable,
                             WireProtocol::Encode(packet));
}

} // namespace Vantrel::Platform::Net
