#pragma once

#include "levelobjects/laser/LaserEffect.h"
#include "levelobjects/laser/LaserEffectEvent.h"
#include "levelobjects/managers/CellRegistry.h"
#include "levelobjects/managers/LevelObjectManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/Rpc.h"

namespace Vantrel::Engine::LevelObjects
{

// Keeps the lasers of every peer in step by cell. On the server it relays each transition of a laser, with
// its aim, and each speed step to every peer, itself included; it resets every laser on every peer when a
// round's result begins. The aim's components and the speed are rounded to 0.001 before they are sent, so
// that every peer, the server too, aims alike. A call for a cell without a laser is logged and ignored.
class LaserEffectManager final : public Platform::Cloneable<LaserEffectManager, LevelObjectManager>,
                                 public Platform::EventListener<LaserEffectEvent>
{
public:
    using Cell = Platform::Vector2Int;
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;
    using Status = LaserEffect::LaserStatusType;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnInitialize{
        this, "RPC_OnInitialize", &LaserEffectManager::OnInitialize};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell, Platform::Vector3> RPC_OnFindTarget{
        this, "RPC_OnFindTarget", &LaserEffectManager::OnFindTarget};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell, Platform::Vector3>
        RPC_OnBeforeLaunch{this, "RPC_OnBeforeLaunch", &LaserEffectManager::OnBeforeLaunch};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell, Platform::Vector3> RPC_OnLaunch{
        this, "RPC_OnLaunch", &LaserEffectManager::OnLaunch};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell, Platform::Vector3>
        RPC_OnAfterLaunch{this, "RPC_OnAfterLaunch", &LaserEffectManager::OnAfterLaunch};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell, float> RPC_OnChangeRotateSpeed{
        this, "RPC_OnChangeRotateSpeed", &LaserEffectManager::OnChangeRotateSpeed};

    LaserEffectManager() = default;
    LaserEffectManager(const LaserEffectManager& other);
    ~LaserEffectManager() override;

    // Under the laser's cell; a second laser of a taken cell is refused (the first stays).
    bool Register(LaserEffect& laserEffect);
    void Remove(Cell cell) { _laserEffects.Remove(cell); }
    void Clear() { _laserEffects.Clear(); }
    LaserEffect* Find(Cell cell) const { return _laserEffects.Find(cell); }
    std::size_t Count() const { return _laserEffects.Count(); }

    // On the state authority: every laser of every peer is reset.
    void Initialize();

    // The bodies.
    void OnInitialize();
    void OnFindTarget(Cell cell, Platform::Vector3 direction)
    {
        SetStatus(cell, Status::FindTarget, direction);
    }
    void OnBeforeLaunch(Cell cell, Platform::Vector3 direction)
    {
        SetStatus(cell, Status::BeforeLaunch, direction);
    }
    void OnLaunch(Cell cell, Platform::Vector3 direction) { SetStatus(cell, Status::Launch, direction); }
    void OnAfterLaunch(Cell cell, Platform::Vector3 direction)
    {
        SetStatus(cell, Status::AfterLaunch, direction);
    }
    void OnChangeRotateSpeed(Cell cell, float rotateSpeed);

    // The precision the aim and the speed travel with.
    static float Quantise(float value);
    static Platform::Vector3 Quantise(const Platform::Vector3& value);

    using LevelObjectManager::OnEvent;
    void OnEvent(const LaserEffectEvent& event) override;

protected:
    void StartListening() override;
    void StopListening() override;
    void OnPhaseEntered(GamePhase phase) override;

private:
    void SetStatus(Cell cell, Status status, const Platform::Vector3& direction);

    CellRegistry<LaserEffect> _laserEffects{"LaserEffectManager"};
};

} // namespace Vantrel::Engine::LevelObjects
