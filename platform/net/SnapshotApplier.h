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
class NetworkRunner;

// A client's snapshots: each one that arrives is rebuilt against the frame it names as its baseline and kept
// (late, repeated and baseline-less ones are dropped); the newest rebuilt frame is applied to the objects
// once per update. It also keeps the client's view of the server's clock: the round trip from the echoed
// send times and the input timeline that snapshots steer.
class SnapshotApplier
{
public:
    explicit SnapshotApplier(NetworkRunner& runner) : _runner(runner) {}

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

    void Reset(int tickRate);

private:
    NetworkRunner& _runner;
    ClientTimeline _timeline{60};
    RoundTripEstimator _serverRtt;
    StateHistory _received{64};
    std::optional<Tick> _pendingApply; // the newest rebuilt frame not yet applied
    std::uint32_t _serverTime = 0;
    double _serverTimeArrival = 0.0;
    bool _hasServerTime = false;
};

} // namespace Vantrel::Platform::Net
