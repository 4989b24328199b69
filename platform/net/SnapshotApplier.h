#pragma once

#include "platform/net/ClientTimeline.h"
#include "platform/net/RoundTripEstimator.h"
#include "platform/net/StateHistory.h"
#include "platform/net/Tick.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Platform::Net
{

class ByteReader;
class ClientPredictor;
class IRunnerHost;
class RunnerState;

// A client's snapshots: each one that arrives is rebuilt against the frame it names as its baseline and kept
// (late, repeated and baseline-less ones are dropped); the newest rebuilt frame is applied to the objects
// once per update. It also keeps the client's view of the server's clock: the round trip from the echoed
// send times and the input timeline that snapshots steer, and the two newest applied ticks that rendering
// moves between.
class SnapshotApplier
{
public:
    SnapshotApplier(IRunnerHost& host, RunnerState& state, ClientPredictor& predictor)
        : _host(host), _state(state), _predictor(predictor)
    {
    }

    // The snapshot after its type byte.
    void Receive(ByteReader& reader);
    // Applies the newest frame received since the last call, if any; true when one was applied.
    bool ApplyNewest();

    // The newest rebuilt frame (the acknowledgement sent with inputs).
    const StateFrame* Newest() const { return _received.Newest(); }
    ClientTimeline& Timeline() { return _timeline; }
    const RoundTripEstimator& ServerRoundTrip() const { return _serverRtt; }
    // The server's clock of the newest snapshot (ms) and when it arrived here, echoed to the server.
    bool HasServerTime() const { return _hasServerTime; }
    std::uint32_t ServerTime() const { return _serverTime; }
    double ServerTimeArrival() const { return _serverTimeArrival; }
    // The time rendering stands at, in seconds: between the two newest applied snapshots by the time passed
    // since the newer one was applied, or the newest one's time until a second one was applied.
    float RenderTime() const;

    void Reset(int tickRate);

private:
    IRunnerHost& _host;
    RunnerState& _state;
    ClientPredictor& _predictor;
    ClientTimeline _timeline{60};
    RoundTripEstimator _serverRtt;
    StateHistory _received{64};
    std::optional<Tick> _pendingApply; // the newest rebuilt frame not yet applied
    std::uint32_t _serverTime = 0;
    double _serverTimeArrival = 0.0;
    bool _hasServerTime = false;
    // The two newest applied snapshot ticks and when the newer one was applied.
    Tick _renderFromTick;
    Tick _renderToTick;
    double _renderToArrival = 0.0;
};

} // namespace Vantrel::Platform::Net
