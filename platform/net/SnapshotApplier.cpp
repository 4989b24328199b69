/*
 * Takes a client's snapshots in two stages. Receive() decodes each packet, rebuilds the full
 * frame, stores it and feeds the clock estimates; ApplyNewest() later writes the newest stored
 * frame into the objects and has the predictor reconcile. `_pendingApply` links the two: it names
 * one tick only, so of several snapshots arriving between updates just the last is applied.
 */
#include "platform/net/SnapshotApplier.h"

#include "platform/engine/Debug.h"
#include "platform/net/ByteReader.h"
#include "platform/net/ClientPredictor.h"
#include "platform/net/IRunnerHost.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/RunnerState.h"
#include "platform/net/SnapshotCodec.h"
#include "platform/net/WireProtocol.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Vantrel::Platform::Net
{

void SnapshotApplier::Reset(int tickRate)
{
    _timeline = ClientTimeline(tickRate);
    _serverRtt = RoundTripEstimator();
    _received.Clear();
    _pendingApply.reset();
    // Enough to retire the old server time, whose value and arrival stay as they were.
    _hasServerTime = false;
    _renderFromTick = Tick();
    _renderToTick = Tick();
    _renderToArrival = 0.0;
}

float SnapshotApplier::RenderTime() const
{
    const float deltaTime = _state.DeltaTime();
    const double to = static_cast<double>(_renderToTick.Raw);
    if (_renderFromTick.Raw == 0 || _renderToTick.Raw <= _renderFromTick.Raw)
    {
        return static_cast<float>(to * deltaTime);
    }
    const double from = static_cast<double>(_renderFromTick.Raw);
    const double span = (to - from) * deltaTime;
    // Example at 60 ticks a second, from tick 10 to 13: the span is 0.05 s, so 0.025 s after the
    // newer one was applied alpha is 0.5 and the result is tick 11.5, about 0.192 s. The clamp
    // holds at the newer tick when the next snapshot is late.
    const double alpha = std::clamp((_state.LocalTime() - _renderToArrival) / span, 0.0, 1.0);
    return static_cast<float>((from + alpha * (to - from)) * deltaTime);
}

void SnapshotApplier::Receive(ByteReader& reader)
{
    WireProtocol::SnapshotHeader header;
    if (!WireProtocol::Decode(reader, header))
    {
        ++_state.Statistics().MalformedPackets;
        return;
    }
    const StateFrame* newest = _received.Newest();
    if (newest != nullptr && header.FrameTick.Raw <= newest->FrameTick.Raw)
    {
        return; // late or repeated
    }
    const StateFrame* baseline = nullptr;
    // A baseline of 0 means the snapshot is decoded without one.
    if (header.Baseline.Raw != 0)
    {
        baseline = _received.Find(header.Baseline);
        if (baseline == nullptr)
        {
            return; // the baseline is no longer kept; a later snapshot will use a newer one
        }
    }
    // Built outside the history, so a refused snapshot leaves the kept frames untouched.
    StateFrame rebuilt;
    std::string_view refusal;
    if (!SnapshotCodec::Decode(reader, baseline, rebuilt, header.FrameTick, &refusal))
    {
        ++_state.Statistics().MalformedPackets;
        Debug::LogError("NetworkRunner: a malformed snapshot from the server was dropped (" +
                        std::string(refusal) + ")");
        return;
    }
    StateFrame& slot = _received.Next(header.FrameTick);
    slot = std::move(rebuilt);
    slot.FrameTick = header.FrameTick;

    const double now = _state.LocalTime();
    if (header.EchoTime != 0)
    {
        // Unsigned subtraction stays right when the millisecond clock wraps. With 90 ms elapsed
        // and a hold time of 20, the sample is 0.07 s; a hold longer than the elapsed time, or a
        // result of a minute or more, is left out.
        const std::uint32_t elapsed = _state.NowMs() - header.EchoTime;
        if (elapsed >= header.HoldTime && elapsed - header.HoldTime < 60000u)
        {
            _serverRtt.AddSample((elapsed - header.HoldTime) / 1000.0);
        }
    }
    _serverTime = header.SendTime;
    _serverTimeArrival = now;
    _hasServerTime = true;
    _timeline.OnSnapshot(header.FrameTick, _serverRtt.Seconds());
    if (header.InputSlack != 0)
    {
        _timeline.OnInputSlack(header.InputSlack);
    }
    _pendingApply = header.FrameTick;
}

bool SnapshotApplier::ApplyNewest()
{
    if (!_pendingApply)
    {
        return false;
    }
    const Tick tick = *_pendingApply;
    _pendingApply.reset();
    const StateFrame* frame = _received.Find(tick);
    if (frame == nullptr)
    {
        return false;
    }
    for (const StateFrame::Entry& entry : frame->Entries())
    {
        // An object the snapshot left out carries older words, which this peer may have applied already.
        NetworkObject* object = _state.Registry().Find(entry.Id);
        if (object == nullptr || !object->IsSpawned() || object->IsSimulatedHere() ||
            object->_renderToTick.Raw >= entry.StateTick.Raw)
        {
            continue; // the predicted objects take it below
        }
        const auto words = frame->WordsOf(entry);
        // Checked before anything is written, so a bad entry costs only its own object this
        // update.
        if (!object->ValidateWords(words))
        {
            ++_state.Statistics().MalformedPackets;
            Debug::LogError("NetworkRunner: the state of " + entry.Id.ToString() +
                            " does not fit its object; it is not applied");
            continue;
        }
        object->ApplyWords(words, entry.StateTick, _state.LocalTime());
    }
    _state.SetTick(tick);
    // The previous target becomes the start, so rendering moves on from the tick it was heading
    // for.
    if (tick.Raw > _renderToTick.Raw)
    {
        _renderFromTick = _renderToTick;
        _renderToTick = tick;
        _renderToArrival = _state.LocalTime();
    }
    ++_state.Statistics().SnapshotsApplied;
    _predictor.Reconcile(*frame);
    // Tested again after the steps above: a runner that has stopped gets no change detection,
    // though the frame still counts as applied.
    if (!_state.IsRunning())
    {
        return true;
    }
    _host.RunChangeDetection();
    return true;
}

} // namespace Vantrel::Platform::Net
