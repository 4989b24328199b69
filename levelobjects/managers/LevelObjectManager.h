#pragma once

#include "match/core/levelobjects/PlatformObjectEvent.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/EventListener.h"

#include <cstdint>

namespace Vantrel::Engine::LevelObjects
{

// The base of the networked per-kind managers of level objects. The level objects themselves are plain scene
// components that every peer builds from the same level file; one manager per kind, a networked object of
// the match scene whose state authority is the server, keeps every peer's copies in step:
// - the server alone decides (touches, timers, phases) and tells every peer through the manager's remote
//   procedures, each sent by the state authority to all peers and run on the sender too, so that an
//   operation's body runs exactly once on every peer, the host included;
// - per operation X a kind declares the procedure RPC_OnX (Rpc<StateAuthority, All, ...>), the body OnX that
//   finds the object by its key and calls its operation, and the wrapper X, which is Invoke(RPC_OnX, &OnX,
//   ...): the procedure on the state authority, the body alone elsewhere;
// - the registry keys objects by cell (CellRegistry) or by registration index (IndexRegistry); a call for a
//   key no object holds logs an error and changes nothing.
//
// Listening runs from Spawned to Despawned. Phase entries and a runner's death reach the kind only on the
// server (OnPhaseEntered, OnAllDead, OnPlayerDead), each phase entry once however many peers of the process
// announce it.
//
// Ticks: TickStep runs once per simulation tick on every peer: from FixedUpdateNetwork on the state
// authority, and on a client once per tick it runs forward, after that tick's physics (the client tick that
// effects use), never while a predicting client runs past ticks again. FrameStep runs once per rendered
// frame on every peer.
class LevelObjectManager : public Platform::Net::NetworkBehaviour,
                           public Platform::EventListener<GamePhaseChangedEvent>,
                           public Platform::EventListener<PlatformObjectEvent>
{
public:
    using PlayerRef = Platform::Net::PlayerRef;

    ~LevelObjectManager() override;

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void FixedUpdateNetwork() override;
    void FollowTick(const Platform::Net::SnapshotInterpolation& at) override;
    void Render() override;

    void OnEvent(const GamePhaseChangedEvent& event) override;
    void OnEvent(const PlatformObjectEvent& event) override;

    // This peer's session is the server (the host of a hosted session or the dedicated server).
    bool IsServerPeer() const;
    // The manager listens (between Spawned and Despawned).
    bool IsListening() const { return _listening; }
    // The ticks TickStep ran for on this peer.
    std::uint64_t TickSteps() const { return _tickSteps; }

protected:
    LevelObjectManager() = default;
    LevelObjectManager(const LevelObjectManager& other);

    // The kind's own listeners start and stop with the manager's.
    virtual void StartListening() {}
    virtual void StopListening() {}
    // On the server, when a phase begins (once per phase entry).
    virtual void OnPhaseEntered(GamePhase phase) { (void)phase; }
    // On the server, when the only runner of a time-attack or goal match died.
    virtual void OnAllDead() {}
    // On the server, when a runner died.
    virtual void OnPlayerDead(PlayerRef player) { (void)player; }
    // Once per simulation tick on every peer (see above).
    virtual void TickStep() {}
    // Once per rendered frame on every peer.
    virtual void FrameStep() {}

    // The wrapper of an operation: on the state authority the remote procedure, which runs the body once on
    // every peer including this one; elsewhere the body alone, on this peer.
    template <class TRpc, class TSelf, class... TParams, class... TArgs>
    void Invoke(TRpc& rpc, void (TSelf::*body)(TParams...), const TArgs&... args)
    {
        if (HasStateAuthority())
        {
            rpc(args...);
        }
        else
        {
            (static_cast<TSelf*>(this)->*body)(args...);
        }
    }

private:
    void Listen(bool on);

    bool _listening = false;
    GamePhase _lastPhase = GamePhase::None;
    std::uint64_t _tickSteps = 0;
};

} // namespace Vantrel::Engine::LevelObjects
