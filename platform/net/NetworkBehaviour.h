#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/RpcInfo.h"
#include "platform/net/RpcSources.h"
#include "platform/net/RpcTargets.h"
#include "platform/net/SnapshotInterpolation.h"
#include "platform/net/Tick.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vantrel::Platform::Net
{

class ByteWriter;
class NetworkObject;
class NetworkPropertyBase;
class NetworkRunner;
class RpcBase;
template <RpcSources CallSources, RpcTargets CallTargets, class... Args> class Rpc;

// A behaviour with networked state and remote procedure calls, on a NetworkObject's scene object or below it.
//
// Its networked properties are members declared one per line, in order, with their type, capacity and change
// callback, for example:
//   Networked<NetState> State{this, "State", &VTNetworkObjectController::OnStateChanged};
//   NetworkDictionary<std::int32_t, NetworkActionData, 7> _networkStatusEffects{this,
//   "_networkStatusEffects"}; Networked<float> CurrentHp{this, "CurrentHp",
//   &VTNetworkObjectController::OnCurrentHpChanged};
// and its remote procedure calls one per line with their source and target:
//   Rpc<RpcSources::All, RpcTargets::StateAuthority, std::string> RPC_ReportLoaded{
//       this, "RPC_ReportLoaded", &GameManager::OnReportLoaded};
// A class that can be copied by Object::Instantiate derives from Cloneable<Derived, Base> as usual.
//
// Library callbacks, on the main thread:
// - Spawned: the object became live on this peer (after the state authority's before-spawn hook).
// - Despawned(runner, hasState): the object is leaving; hasState is false when the runner shuts down, and the
//   networked state is then no longer readable.
// - FixedUpdateNetwork: once per simulation tick on every peer that simulates the object: the state
//   authority, and a client for the objects it predicts (NetworkObject::IsSimulatedHere). A predicting client
//   runs ticks ahead of the server (Runner()->IsForward()) and, when a snapshot corrects it, runs them again
//   from the server's state (Runner()->IsResimulation()); what must happen once (animator writes, sounds,
//   effects, texts) belongs in forward ticks only. Calls made in a re-run tick are dropped, and change
//   callbacks fire once after the re-run for what ended different.
// - FollowTick: on a client, once per tick it runs, for the objects it does not simulate: the two newest
//   snapshots' ticks and the interpolation fraction, for client-side steps of their looks.
// - Render: once per frame on every peer, after the frame's ticks (never during a re-run).
// - StateAuthorityChanged / InputAuthorityChanged: the object's authority moved (on every peer).
class NetworkBehaviour : public Behaviour
{
public:
    // The networked object this behaviour belongs to while it is attached to a runner; null otherwise.
    NetworkObject* Object() const { return _object; }
    NetworkRunner* Runner() const;
    bool HasStateAuthority() const;
    bool HasInputAuthority() const;
    // The networked state can be read and written (from the before-spawn hook until despawn).
    bool HasState() const { return _state != nullptr; }
    std::uint32_t StateWordCount() const { return _wordCount; }
    // This behaviour's state words (empty while it has no state).
    const std::uint32_t* StateWords() const { return _state; }

    // This tick's input record of the object's input authority, on the state authority during a tick.
    template <class T> bool GetInput(T& input) const
    {
        const NetworkInput* current = CurrentInput();
        return current != nullptr && current->TryGet(input);
    }

    virtual void Spawned() {}
    virtual void Despawned(NetworkRunner& runner, bool hasState)
    {
        (void)runner;
        (void)hasState;
    }
    virtual void FixedUpdateNetwork() {}
    virtual void FollowTick(const SnapshotInterpolation& at) { (void)at; }
    virtual void Render() {}
    virtual void StateAuthorityChanged() {}
    virtual void InputAuthorityChanged() {}

protected:
    NetworkBehaviour();
    NetworkBehaviour(const NetworkBehaviour& other);

    // For library behaviours, on peers that simulate the object: before each tick's FixedUpdateNetwork pass,
    // and after it.
    virtual void NetworkBeforeTick() {}
    virtual void NetworkAfterTick() {}
    // For library behaviours on a predicting client, around a correction: before the state is put back to a
    // snapshot's, and after the ticks since were run again.
    virtual void NetworkBeforeResimulation() {}
    virtual void NetworkAfterResimulation() {}
    // For library behaviours: every frame before Render.
    virtual void NetworkBeforeRender() {}
    // For behaviours whose ticks read per-peer values besides the networked state, on a predicting client:
    // after every tick run (forward or again) the values are kept under the tick, and when the state is put
    // back to a snapshot's tick they are put back to those kept for that tick (left as they are when none
    // were), so that a tick run again starts where its first run started.
    virtual void SaveLocalState(Tick tick) { (void)tick; }
    virtual void RestoreLocalState(Tick tick) { (void)tick; }

    // On a peer that follows snapshots: this behaviour's words in the two newest snapshots applied and how
    // far rendering has moved from the older to the newer (0 to 1). False when there are not two snapshots
    // yet. `spanSeconds`, when given, receives the time between the two snapshots.
    bool TryGetRenderSnapshots(const std::uint32_t*& from, const std::uint32_t*& to, float& alpha,
                               float* spanSeconds = nullptr) const;

private:
    friend class NetworkPropertyBase;
    friend class RpcBase;
    template <RpcSources CallSources, RpcTargets CallTargets, class... Args> friend class Rpc;
    friend class NetworkObject;
    friend class NetworkRunner;
    friend class ClientPredictor;
    friend class CallRouter;

    const NetworkInput* CurrentInput() const;
    void RegisterProperty(NetworkPropertyBase& property);
    void RegisterRpc(RpcBase& rpc);
    std::uint32_t* RequireState(const char* propertyName) const;
    void CallRpc(const RpcBase& rpc, const std::function<void(ByteWriter&)>& encode,
                 const std::function<void(const RpcInfo&)>& invokeHere);
    // Whether words received for this behaviour hold valid values for every property.
    bool ValidateState(const std::uint32_t* words) const;
    // Runs the change callbacks of the properties whose words differ between previous and the current state.
    void RunChangeCallbacks(const std::uint32_t* previous, const std::uint32_t* detected);

    std::vector<NetworkPropertyBase*> _properties;
    std::vector<RpcBase*> _rpcs;
    NetworkObject* _object = nullptr;
    std::uint32_t* _state = nullptr;
    std::uint32_t _wordCount = 0;
    std::uint32_t _stateOffset = 0;
    std::uint16_t _index = 0;
};

} // namespace Vantrel::Platform::Net
