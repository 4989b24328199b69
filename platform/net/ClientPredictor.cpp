#include "platform/net/ClientPredictor.h"

#include "platform/engine/Debug.h"
#include "platform/net/NetworkAnimator.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/RunnerState.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <span>

namespace Vantrel::Platform::Net
{
namespace
{

template <class Function> void Guarded(Function&& function)
{
    try
    {
        function();
    }
    catch (const std::exception& e)
    {
        Debug::LogException(e);
    }
}

template <class Function>
void ForEachBehaviour(const std::vector<NetworkObject*>& objects, Function&& function)
{
    for (NetworkObject* object : objects)
    {
        if (!object->IsSpawned())
        {
            continue;
        }
        object->ForEachNetworkedBehaviour(
            [&](NetworkBehaviour& behaviour)
            {
                if (behaviour.Object() != nullptr)
                {
                    function(behaviour);
                }
            });
    }
}

// Whether this peer runs the behaviour's state itself when it predicts the object. A networked animator's
// state is the state authority's alone: it writes it after its ticks, and every other peer takes it from the
// snapshots, so a client's prediction of a tick holds whatever the snapshot it ran from held.
bool PredictsState(const NetworkBehaviour& behaviour)
{
    return dynamic_cast<const NetworkAnimator*>(&behaviour) == nullptr;
}

} // namespace

ClientPredictor::ClientPredictor(RunnerState& state, std::size_t historyTicks)
    : _state(state), _history(historyTicks)
{
}

void ClientPredictor::Reset()
{
    _history.Clear();
    _predicted = Tick();
    _simulated.clear();
}

void ClientPredictor::CollectSimulated(std::vector<NetworkObject*>& out) const
{
    out.clear();
    for (const auto& ref : _state.Registry().SpawnOrder())
    {
        NetworkObject* object = ref.Get();
        if (object != nullptr && object->IsSpawned() && object->IsSimulatedHere())
        {
            out.push_back(object);
        }
    }
}

void ClientPredictor::Forward(Tick tick, const NetworkInput& input)
{
    _history.StoreInput(tick, input);
    if (tick.Raw <= _predicted.Raw)
    {
        return; // already covered by a snapshot taken as it stood
    }
    _predicted = tick;
    CollectSimulated(_simulated);
    RunTick(tick, &input, false);
    StoreState(tick);
    ++_statistics.ForwardTicks;
    DetectChanges();
    FollowSnapshots();
}

void ClientPredictor::RunTick(Tick tick, const NetworkInput* input, bool resimulation)
{
    RunnerState& state = _state;
    const Tick saved = state.Tick();
    state.SetTick(tick);
    state.SetResimulating(resimulation);
    auto& inputs = state.TickInputs();
    inputs.clear();
    if (input != nullptr && input->IsSet())
    {
        inputs[state.LocalPlayer()] = *input;
    }
    state.SetSimulating(true);
    ForEachBehaviour(_simulated, [](NetworkBehaviour& b) { Guarded([&] { b.NetworkBeforeTick(); }); });
    // Every query of the tick sees the colliders where the state has them, as on the state authority.
    Physics::SyncTransforms();
    ForEachBehaviour(_simulated,
                     [](NetworkBehaviour& b)
                     {
                         if (b.IsActiveAndEnabled())
                         {
                             Guarded([&] { b.FixedUpdateNetwork(); });
                         }
                     });
    ForEachBehaviour(_simulated, [](NetworkBehaviour& b) { Guarded([&] { b.NetworkAfterTick(); }); });
    state.SetSimulating(false);
    state.SetResimulating(false);
    inputs.clear();
    state.SetTick(saved);
}

void ClientPredictor::StoreState(Tick tick)
{
    StateFrame& frame = _history.StateSlot(tick);
    for (const auto& [raw, ref] : _state.Registry().Objects())
    {
        const NetworkObject* object = ref.Get();
        if (object != nullptr && object->IsSpawned() && object->IsSimulatedHere())
        {
            frame.Append(NetworkId{raw}, object->Words());
        }
    }
    ForEachBehaviour(_simulated, [tick](NetworkBehaviour& b) { Guarded([&] { b.SaveLocalState(tick); }); });
}

void ClientPredictor::DetectChanges()
{
    for (NetworkObject* object : _simulated)
    {
        if (object->IsSpawned())
        {
            object->DetectChanges();
        }
    }
}

void ClientPredictor::FollowSnapshots()
{
    const auto objects = _state.Registry().SpawnOrder();
    for (const auto& ref : objects)
    {
        NetworkObject* object = ref.Get();
        if (object == nullptr || !object->IsSpawned() || object->IsSimulatedHere())
        {
            continue;
        }
        SnapshotInterpolation at;
        if (object->_renderFromTick.Raw != 0 && object->_renderToTick.Raw > object->_renderFromTick.Raw)
        {
            at.From = object->_renderFromTick;
            at.To = object->_renderToTick;
            const double span = (at.To.Raw - at.From.Raw) * static_cast<double>(_state.DeltaTime());
            const double elapsed = _state.LocalTime() - object->_renderToArrival;
            at.Alpha = static_cast<float>(std::clamp(span > 0.0 ? elapsed / span : 1.0, 0.0, 1.0));
        }
        object->ForEachNetworkedBehaviour(
            [&](NetworkBehaviour& behaviour)
            {
                if (behaviour.Object() != nullptr && behaviour.IsActiveAndEnabled())
                {
                    Guarded([&] { behaviour.FollowTick(at); });
                }
            });
    }
}

bool ClientPredictor::MatchesPrediction(const StateFrame& snapshot) const
{
    const StateFrame* predicted = _history.FindState(snapshot.FrameTick);
    if (predicted == nullptr)
    {
        return false;
    }
    for (NetworkObject* object : _simulated)
    {
        const StateFrame::Entry* server = snapshot.Find(object->Id());
        const StateFrame::Entry* local = predicted->Find(object->Id());
        if (server == nullptr || server->StateTick != snapshot.FrameTick)
        {
            continue; // not in this snapshot, or left out of it with an older state
        }
        if (local == nullptr)
        {
            return false;
        }
        const auto a = snapshot.WordsOf(*server);
        const auto b = predicted->WordsOf(*local);
        if (a.size() != b.size())
        {
            return false;
        }
        // Word by word, but for the state this peer does not predict (the behaviours lie in offset order).
        std::size_t from = 0;
        bool equal = true;
        object->ForEachNetworkedBehaviour(
            [&](const NetworkBehaviour& behaviour)
            {
                if (PredictsState(behaviour))
                {
                    return true;
                }
                const std::size_t skipped = std::min<std::size_t>(behaviour._stateOffset, a.size());
                if (skipped > from && !std::equal(a.begin() + from, a.begin() + skipped, b.begin() + from))
                {
                    equal = false;
                    return false;
                }
                from = std::max(from, std::min<std::size_t>(skipped + behaviour._wordCount, a.size()));
                return true;
            });
        if (!equal)
        {
            return false;
        }
        if (!std::equal(a.begin() + from, a.end(), b.begin() + from))
        {
            return false;
        }
    }
    return true;
}

bool ClientPredictor::TakeSnapshot(const StateFrame& snapshot)
{
    bool changed = false;
    const StateFrame* predicted = _history.FindState(snapshot.FrameTick);
    std::vector<NetworkObject*> restored;
    restored.reserve(_simulated.size());
    for (NetworkObject* object : _simulated)
    {
        const StateFrame::Entry* entry = snapshot.Find(object->Id());
        const StateFrame::Entry* own = predicted != nullptr ? predicted->Find(object->Id()) : nullptr;
        std::span<const std::uint32_t> words;
        if (entry != nullptr && (entry->StateTick == snapshot.FrameTick || own == nullptr))
        {
            // The server's state of the tick, or, for an object the snapshot left out, the older state it
            // carries when this peer has no prediction of the tick to keep.
            words = snapshot.WordsOf(*entry);
        }
        else if (own != nullptr)
        {
            words = predicted->WordsOf(*own); // the prediction of the snapshot's tick stands
        }
        else
        {
            continue; // no state of that tick (spawned after it): not run again, its prediction stands
        }
        if (!object->ValidateWords(words))
        {
            ++_state.Statistics().MalformedPackets;
            Debug::LogError("NetworkRunner: the state of " + object->Id().ToString() +
                            " does not fit its object; it is not applied");
            continue;
        }
        const auto current = object->Words();
        changed = changed || !std::equal(words.begin(), words.end(), current.begin(), current.end());
        object->RestoreWords(words);
        restored.push_back(object);
    }
    const Tick tick = snapshot.FrameTick;
    ForEachBehaviour(restored, [tick](NetworkBehaviour& b) { Guarded([&] { b.RestoreLocalState(tick); }); });
    // Only what was put back runs again.
    _simulated = std::move(restored);
    return changed;
}

void ClientPredictor::Reconcile(const StateFrame& snapshot)
{
    CollectSimulated(_simulated);
    const Tick tick = snapshot.FrameTick;
    if (_simulated.empty())
    {
        return;
    }
    const bool behind = _predicted.Raw <= tick.Raw;
    if (behind || !_history.HasInputs(Tick(tick.Raw + 1), _predicted))
    {
        // Nothing to run again from here: the server's state is taken as it is. A snapshot that is not
        // ahead of the prediction is older than the kept inputs, which must not be run from.
        if (!behind)
        {
            ++_statistics.Restarts;
        }
        ForEachBehaviour(_simulated,
                         [](NetworkBehaviour& b) { Guarded([&] { b.NetworkBeforeResimulation(); }); });
        TakeSnapshot(snapshot);
        _history.ForgetStates();
        if (behind)
        {
            _predicted = tick;
        }
        ForEachBehaviour(_simulated, [](NetworkBehaviour& b) { Guarded([&] { b.NetworkBeforeTick(); }); });
        ForEachBehaviour(_simulated,
                         [](NetworkBehaviour& b) { Guarded([&] { b.NetworkAfterResimulation(); }); });
        DetectChanges();
        return;
    }
    if (!MatchesPrediction(snapshot))
    {
        ++_statistics.Corrections;
    }
    ForEachBehaviour(_simulated,
                     [](NetworkBehaviour& b) { Guarded([&] { b.NetworkBeforeResimulation(); }); });
    TakeSnapshot(snapshot);
    // Colliders and controllers stand where the restored state puts them before the first re-run tick, so
    // that every query of the re-run sees them there.
    ForEachBehaviour(_simulated, [](NetworkBehaviour& b) { Guarded([&] { b.NetworkBeforeTick(); }); });
    Physics::SyncTransforms();
    ++_statistics.Resimulations;
    for (std::int32_t t = tick.Raw + 1; t <= _predicted.Raw; ++t)
    {
        RunTick(Tick(t), _history.FindInput(Tick(t)), true);
        StoreState(Tick(t));
        ++_statistics.ResimulatedTicks;
    }
    ForEachBehaviour(_simulated, [](NetworkBehaviour& b) { Guarded([&] { b.NetworkAfterResimulation(); }); });
    DetectChanges();
}

} // namespace Vantrel::Platform::Net
