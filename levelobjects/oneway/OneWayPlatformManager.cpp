/*
 * Turns pass-through events on the server into calls that each peer applies to its own platform at
 * the given cell. An event reaches OnEvent, which calls DisableCollider or EnableCollider; these
 * invoke the RPC, and the matching On method looks the platform up and switches the collider. The
 * cell is the only link between peers, so a platform must be registered under the same start cell
 * that its events carry. Entering the Running phase activates the registered platforms in the same
 * way.
 */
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
    // The lookup creates an empty entry for a new cell, and an empty entry may be filled.
    // Registering the same platform again is harmless; only a different one is refused, and the
    // first stays.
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
    // This only forgets the platform: runners passing through it get their collision back from the
    // platform itself. A cell without an entry is ignored.
    _oneWayPlatforms.erase(KeyOf(grid));
}

void OneWayPlatformManager::Clear()
{
    _oneWayPlatforms.clear();
}

OneWayPlatform* OneWayPlatformManager::At(const Cell& grid) const
{
    const auto found = _oneWayPlatforms.find(KeyOf(grid));
    // Null stands both for a cell that was never registered and for a platform that no longer
    // exists.
    return found != _oneWayPlatforms.end() ? found->second.Get() : nullptr;
}

void OneWayPlatformManager::Initialize()
{
    Invoke(RPC_OnInitialize, &OneWayPlatformManager::OnInitialize);
}

void OneWayPlatformManager::DisableCollider(const Cell& grid, PlayerRef player)
{
    Invoke(RPC_OnDisableCollider, &OneWayPlatformManager::OnDisableCollider, grid, player);
}

void OneWayPlatformManager::EnableCollider(const Cell& grid, PlayerRef player)
{
    Invoke(RPC_OnEnableCollider, &OneWayPlatformManager::OnEnableCollider, grid, player);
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
        // A peer without the platform skips the call with a warning and carries on.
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

void OneWayPlatformManager::StartListening()
{
    Platform::EventBus::Register<OneWayPlatformEvent>(*this);
}

void OneWayPlatformManager::StopListening()
{
    Platform::EventBus::Unregister<OneWayPlatformEvent>(*this);
}

void OneWayPlatformManager::OnPhaseEntered(GamePhase phase)
{
    if (phase == GamePhase::Running)
    {
        Initialize();
    }
}

void OneWayPlatformManager::OnEvent(const OneWayPlatformEvent& event)
{
    // Both conditions must hold, so that a single peer answers the event and the others wait for
    // the RPC.
    if (!IsServerPeer() || !HasStateAuthority())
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
