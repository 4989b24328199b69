#pragma once

#include "platform/net/NetworkInput.h"
#include "platform/net/PredictionHistory.h"
#include "platform/net/StateFrame.h"
#include "platform/net/Tick.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vantrel::Platform::Net
{

class NetworkObject;
class RunnerState;

// A client's simulation of the objects it predicts (NetworkObject::IsSimulatedHere): it runs their ticks
// ahead of the server with the local input of each tick as soon as that input is made (forward ticks), and
// when a snapshot of tick T arrives it puts their state back to the server's at T and runs the ticks after T
// again with the stored inputs (re-simulation), so that the prediction always grows from the server's
// state. Objects the client does not simulate follow the snapshots and get FollowTick once per forward tick.
//
// A snapshot that cannot be re-run from (its tick is past the newest predicted one, or the inputs of the
// ticks after it are no longer kept) is taken as it stands and prediction goes on from it.
class ClientPredictor
{
public:
    struct Statistics
    {
        std::uint64_t ForwardTicks = 0;
        std::uint64_t ResimulatedTicks = 0;
        std::uint64_t Resimulations = 0;
        // Snapshots whose state differed from what had been predicted for their tick.
        std::uint64_t Corrections = 0;
        // Snapshots taken as they stood because no re-run from them was possible.
        std::uint64_t Restarts = 0;
    };

    explicit ClientPredictor(RunnerState& state, std::size_t historyTicks = 128);

    // The newest tick run for the predicted objects (0 before the first one).
    Tick PredictedTick() const { return _predicted; }
    std::size_t HistoryTicks() const { return _history.Capacity(); }
    const Statistics& GetStatistics() const { return _statistics; }

    // The local input of `tick` was made: keeps it and, when the tick is newer than every tick run so far,
    // runs it forward.
    void Forward(Tick tick, const NetworkInput& input);
    // The newest snapshot (after the objects the client does not simulate took it).
    void Reconcile(const StateFrame& snapshot);
    // A new session: nothing predicted yet.
    void Reset();

private:
    void CollectSimulated(std::vector<NetworkObject*>& out) const;
    void RunTick(Tick tick, const NetworkInput* input, bool resimulation);
    void StoreState(Tick tick);
    void DetectChanges();
    void FollowSnapshots();
    // Puts the simulated objects back to the snapshot's tick, keeping in the set to run again only those
    // that could be put back; true when any of them changed.
    bool TakeSnapshot(const StateFrame& snapshot);
    bool MatchesPrediction(const StateFrame& snapshot) const;

    RunnerState& _state;
    PredictionHistory _history;
    Tick _predicted;
    std::vector<NetworkObject*> _simulated;
    Statistics _statistics;
};

} // namespace Vantrel::Platform::Net
