#pragma once

#include "levelobjects/blocks/TouchDropBlock.h"
#include "levelobjects/managers/IndexRegistry.h"
#include "levelobjects/managers/LevelObjectManager.h"
#include "match/core/levelobjects/blocks/TouchDropBlockEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/Rpc.h"

namespace Vantrel::Engine::LevelObjects
{

// Keeps the touch-drop blocks of every peer in step, by the order the level builder added them in. On the
// server it makes them whole when the countdown or a round's result begins, idle when the race runs (both
// when the only runner of a time-attack or goal match died), and passes their countdowns, breaks and
// respawns to every peer; once per tick it lets the server's blocks check their touches and timers.
class TouchDropBlockManager final : public Platform::Cloneable<TouchDropBlockManager, LevelObjectManager>,
                                    public Platform::EventListener<TouchDropBlockEvent>
{
public:
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnInitialize{
        this, "RPC_OnInitialize", &TouchDropBlockManager::OnInitialize};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnIdleAll{
        this, "RPC_OnIdleAll", &TouchDropBlockManager::OnIdleAll};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, int> RPC_OnStartDrop{
        this, "RPC_OnStartDrop", &TouchDropBlockManager::OnStartDrop};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, int> RPC_OnDrop{
        this, "RPC_OnDrop", &TouchDropBlockManager::OnDrop};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, int> RPC_OnRespawn{
        this, "RPC_OnRespawn", &TouchDropBlockManager::OnRespawn};

    TouchDropBlockManager() = default;
    TouchDropBlockManager(const TouchDropBlockManager& other);
    ~TouchDropBlockManager() override;

    // Appends the block and gives it its index (the list's length before).
    void AddTouchDropBlock(TouchDropBlock& block);
    // Removes the block; those after it are renumbered.
    void Remove(TouchDropBlock& block);
    void Clear() { _touchDropBlocks.Clear(); }
    TouchDropBlock* Find(int index) const { return _touchDropBlocks.Find(index); }
    int Count() const { return _touchDropBlocks.Count(); }

    // The wrappers: the procedure on the state authority (the body then runs once on every peer), the body
    // alone elsewhere.
    void Initialize();
    void IdleAll();
    void StartDrop(int index);
    void Drop(int index);
    void Respawn(int index);

    // The bodies.
    void OnInitialize();
    void OnIdleAll();
    void OnStartDrop(int index);
    void OnDrop(int index);
    void OnRespawn(int index);

    using LevelObjectManager::OnEvent;
    void OnEvent(const TouchDropBlockEvent& event) override;

protected:
    void StartListening() override;
    void StopListening() override;
    void OnPhaseEntered(GamePhase phase) override;
    void OnAllDead() override;
    void TickStep() override;

private:
    IndexRegistry<TouchDropBlock> _touchDropBlocks{"TouchDropBlockManager"};
};

} // namespace Vantrel::Engine::LevelObjects
