#include "levelobjects/oneway/OneWayPlatformManager.h"

#include "framework/debug/DebugPrint.h"
#include "levelobjects/oneway/OneWayPlatform.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"

#include <string>

namespace Vantrel::Engine
{
namespace
{

std::string CellText(const Platform::Vector2Int& cell)
{
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

} // namespace

void OneWayPlatformManager::Register(const Cell& grid, OneWayPlatform& platform)
{
    auto& entry = _oneWayPlatforms[KeyOf(grid)];
    if (entry && entry.Get() != &platform)
    {
        Core::DebugPrint::LogError("OneWayPlatformManager",
                                   "A one-way platform is at " + CellText(grid) + " already.");
        return;
    }
    entry = &platform;
}

void OneWayPlatformManager::Remove(const Cell& grid)
{
    _oneWayPlatforms.erase(KeyOf(grid));
}

void OneWayPlatformManager::Clear()
{
    _oneWayPlatforms.clear();
}

OneWayPlatform* OneWayPlatformManager::At(const Cell& grid) const
{
    const auto found = _oneWayPlatforms.find(KeyOf(grid));
    return found != _oneWayPlatforms.end() ? found->second.Get() : nullptr;
}

bool OneWayPlatformManager::ActsAsServer() const
{
    return Object() != nullptr && HasStateAuthority();
}

void OneWayPlatformManager::Initialize()
{
    if (ActsAsServer())
    {
        RPC_OnInitialize();
    }
    else
    {
        OnInitialize();
    }
}

void OneWayPlatformManager::DisableCollider(const Cell& grid, PlayerRef player)
{
    if (ActsAsServer())
    {
        RPC_OnDisableCollider(grid, player);
    }
    else
    {
        OnDisableCollider(grid, player);
    }
}

void OneWayPlatformManager::EnableCollider(const Cell& grid, PlayerRef player)
{
    if (ActsAsServer())
    {
        RPC_OnEnableCollider(grid, player);
    }
    else
    {
        OnEnableCollider(grid, player);
    }
}

void OneWayPlatformManager::OnInitialize()
{
    for (auto& [cell, platform] : _oneWayPlatforms)
    {
        if (OneWayPlatform* p = platform.Get())
        {
            p->Initialize();
        }
    }
}

void OneWayPlatformManager::OnDisableCollider(Cell grid, PlayerRef player)
{
    if (OneWayPlatform* platform = At(grid))
    {
        platform->DisableCollider(player);
    }
    else
    {
        Core::DebugPrint::LogWarning("OneWayPlatformManager", "No one-way platform at " + CellText(grid));
    }
}

void OneWayPlatformManager::OnEnableCollider(Cell grid, PlayerRef player)
{
    if (OneWayPlatform* platform = At(grid))
    {
        platform->EnableCollider(player);
    }
    else
    {
        Core::DebugPrint::LogWarning("OneWayPlatformManager", "No one-way platform at " + CellText(grid));
    }
}

void OneWayPlatformManager::Spawned()
{
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
    Platform::EventBus::Register<OneWayPlatformEvent>(*this);
}

void OneWayPlatformManager::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
    Platform::EventBus::Unregister<OneWayPlatformEvent>(*this);
    NetworkBehaviour::Despawned(runner, hasState);
}

void OneWayPlatformManager::OnEvent(const GamePhaseChangedEvent& event)
{
    // Every peer of a process raises its own entry; the server acts once per phase.
    if (!ActsAsServer() || event.Phase == _lastPhase)
    {
        return;
    }
    _lastPhase = event.Phase;
    if (event.Phase == GamePhase::Running)
    {
        Initialize();
    }
}

void OneWayPlatformManager::OnEvent(const OneWayPlatformEvent& event)
{
    if (!ActsAsServer())
    {
        return;
    }
    if (event.EventType == OneWayPlatformEvent::E::TriggerIn)
    {
        DisableCollider(event.Grid, event.PlayerRef);
    }
    else
    {
        EnableCollider(event.Grid, event.PlayerRef);
    }
}

} // namespace Vantrel::Engine
