#include "platform/net/SnapshotSender.h"

#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/SnapshotCodec.h"

#include <algorithm>

namespace Vantrel::Platform::Net
{

void SnapshotSender::CaptureAndSend()
{
    const Net::Tick tick = _runner._tick;
    StateFrame& frame = _history.Next(tick);
    for (const auto& [raw, ref] : _runner._registry.Objects())
    {
        const NetworkObject* object = ref.Get();
        if (object != nullptr && object->IsSpawned())
        {
            frame.Append(NetworkId{raw}, object->Words());
        }
    }
    _bodyCount = 0;
    for (auto& [id, client] : _runner._clients)
    {
        if (client.State != ClientConnection::Phase::Active)
        {
            continue;
        }
        const StateFrame* baseline =
            client.AckedTick.Raw < tick.Raw ? _history.Find(client.AckedTick) : nullptr;
        const std::int32_t key = baseline != nullptr ? baseline->FrameTick.Raw : 0;
        std::size_t index = 0;
        while (index < _bodyCount && _bodies[index].first != key)
        {
            ++index;
        }
        if (index == _bodyCount)
        {
            if (_bodyCount == _bodies.size())
            {
                _bodies.emplace_back();
            }
            _bodies[index].first = key;
            _bodies[index].second.Clear();
            SnapshotCodec::Encode(frame, baseline, _bodies[index].second);
            ++_bodyCount;
        }
        const std::vector<std::uint8_t>& body = _bodies[index].second.Bytes();
        WireProtocol::SnapshotHeader header;
        header.FrameTick = tick;
        header.Baseline = Net::Tick(key);
        header.SendTime = _runner.NowMs();
        if (client.HasClientTime)
        {
            header.EchoTime = client.ClientTime;
            header.HoldTime = static_cast<std::uint16_t>(
                std::clamp((_runner._localTime - client.ClientTimeArrival) * 1000.0, 0.0, 65535.0));
        }
        ByteWriter packet(body.size() + 24);
        WireProtocol::WriteHeader(packet, header);
        packet.WriteBytes(body);
        _runner._transport->Send(id, TransportChannel::Unreliable, packet.Bytes());
        ++_runner._statistics.SnapshotsSent;
        _runner._statistics.SnapshotBytesSent += packet.Size();
    }
}

} // namespace Vantrel::Platform::Net
