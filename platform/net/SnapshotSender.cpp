/*
 * Decides when a snapshot is due, records the spawned objects once and sends every active client
 * its own encoding of that record. AfterTicks keeps the pace and calls CaptureAndSend, which runs
 * Capture first. Capture compares the words with the previous record to carry each object's last
 * change tick along, and each client's view plans from those ticks. The frames, tick lists and
 * writers are members so that their memory is reused.
 */
#include "platform/net/SnapshotSender.h"

#include "platform/net/ClientTable.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/RunnerState.h"
#include "platform/net/SnapshotCodec.h"

#include <algorithm>
#include <cstring>

namespace Vantrel::Platform::Net
{

// The change ticks go together with the frames they are aligned with. The next capture then finds
// nothing to compare and marks every object as changed at its own tick.
void SnapshotSender::Clear()
{
    _ticksSinceSnapshot = 0.0;
    _current.Clear();
    _previous.Clear();
    _changedAt.clear();
    _previousChangedAt.clear();
}

void SnapshotSender::AfterTicks(int ticks)
{
    const int tickRate = _state.TickRate();
    const int rate = _state.Args().SnapshotRate;
    // Ticks between snapshots, fractions included: 60 ticks at a rate of 25 give 2.4, so single
    // ticks send after ticks 3, 5, 8, 10 and 12.
    const double interval = rate <= 0 || rate >= tickRate ? 1.0 : static_cast<double>(tickRate) / rate;
    _ticksSinceSnapshot += ticks;
    // The small margin keeps rounding in the running sum from delaying a snapshot by a tick.
    if (_ticksSinceSnapshot + 1e-9 < interval)
    {
        return;
    }
    // One call sends at most one snapshot, and what stays owed is capped at one interval: 10 ticks
    // at an interval of 3 leave 3, not 7.
    _ticksSinceSnapshot = std::min(_ticksSinceSnapshot - interval, interval);
    CaptureAndSend();
}

void SnapshotSender::Capture()
{
    std::swap(_previous, _current);
    std::swap(_previousChangedAt, _changedAt);
    const Tick tick = _state.Tick();
    _current.Clear();
    _current.FrameTick = tick;
    _changedAt.clear();
    const auto& before = _previous.Entries();
    std::size_t j = 0;
    // The walk with j, and Append too, count on the registry giving its objects in ascending id
    // order.
    for (const auto& [raw, ref] : _state.Registry().Objects())
    {
        const NetworkObject* object = ref.Get();
        if (object == nullptr || !object->IsSpawned())
        {
            continue;
        }
        const NetworkId id{raw};
        const auto words = object->Words();
        _current.Append(id, words, tick);
        while (j < before.size() && before[j].Id < id)
        {
            ++j;
        }
        // An object without state words has nothing to compare (and memcmp may not be handed its null data).
        const bool same = j < before.size() && before[j].Id == id && before[j].Count == words.size() &&
                          (words.empty() || std::memcmp(_previous.WordsOf(before[j]).data(), words.data(),
                                                        words.size() * sizeof(std::uint32_t)) == 0);
        // One tick is pushed per appended entry, which keeps the index j valid for both lists.
        // Words unchanged since tick 40 still carry 40 when captured at 43.
        _changedAt.push_back(same ? _previousChangedAt[j] : tick);
    }
}

void SnapshotSender::CaptureAndSend()
{
    Capture();
    const Tick tick = _current.FrameTick;
    // Every snapshot fits in one message of the protocol, whatever the budget says.
    constexpr std::size_t kLargest = WireProtocol::kMaxMessageBytes - 64;
    const std::size_t wanted = _state.Args().SnapshotBudgetBytes;
    const std::size_t budget = wanted == 0 ? kLargest : std::min(wanted, kLargest);
    for (auto& [id, client] : _clients)
    {
        if (client.State != ClientConnection::Phase::Active)
        {
            continue;
        }
        // Order matters for the view: Plan chooses what to send, Baseline what to encode it
        // against, and Commit follows once the packet has gone to the transport.
        const StateFrame& view = client.View.Plan(_current, _changedAt, client.AckedTick, budget);
        const StateFrame* baseline = client.View.Baseline();
        _body.Clear();
        SnapshotCodec::Encode(view, baseline, _body, SnapshotCodec::StateTicks::Kept);
        WireProtocol::SnapshotHeader header;
        header.FrameTick = tick;
        header.Baseline = baseline != nullptr ? baseline->FrameTick : Tick();
        header.SendTime = _state.NowMs();
        // Clamped before narrowing, as a slack of 300 would otherwise turn into 44 instead of 127.
        header.InputSlack = static_cast<std::int8_t>(std::clamp(client.InputSlack, -128, 127));
        if (client.HasClientTime)
        {
            header.EchoTime = client.ClientTime;
            header.HoldTime = static_cast<std::uint16_t>(
                std::clamp((_state.LocalTime() - client.ClientTimeArrival) * 1000.0, 0.0, 65535.0));
        }
        _packet.Clear();
        WireProtocol::WriteHeader(_packet, header);
        _packet.WriteBytes(_body.Bytes());
        _state.Transport()->Send(id, TransportChannel::Unreliable, _packet.Bytes());
        client.View.Commit();
        RunnerStatistics& statistics = _state.Statistics();
        ++statistics.SnapshotsSent;
        statistics.SnapshotBytesSent += _packet.Size();
        statistics.LargestSnapshotBytes =
            std::max<std::uint64_t>(statistics.LargestSnapshotBytes, _packet.Size());
    }
}

} // namespace Vantrel::Platform::Net
