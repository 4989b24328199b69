/*
 * Holds the belts in a list and uses the position in it as the belt's name in network calls. Each
 * peer looks an index up in its own list, so all peers must register the same belts in the same
 * order. The public calls send, and the private On... handlers change the local belts. TickStep
 * and OnPlayerDead work on the local belts without sending anything.
 */
#include "levelobjects/belt/ConveyorBeltManager.h"

#include "framework/debug/DebugPrint.h"
#include "levelobjects/belt/ConveyorBelt.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>
#include <string>

namespace Vantrel::Engine
{

void ConveyorBeltManager::Register(ConveyorBelt& belt)
{
    const bool known = std::any_of(_conveyorBelts.begin(), _conveyorBelts.end(),
                                   [&](const Platform::Ref<ConveyorBelt>& b) { return b.Get() == &belt; });
    if (known)
    {
        return;
    }
    // The size before the insertion is the new belt's position: with two belts listed, the third
    // gets index 2.
    belt.SetIndex(static_cast<int>(_conveyorBelts.size()));
    belt.SetManager(this);
    _conveyorBelts.emplace_back(&belt);
}

void ConveyorBeltManager::Remove(ConveyorBelt& belt)
{
    std::erase_if(_conveyorBelts, [&](const Platform::Ref<ConveyorBelt>& b) { return b.Get() == &belt; });
    // Belts report riders under their own stored index, so it must follow the list. Removing index
    // 1 of three turns the old index 2 into 1.
    for (std::size_t i = 0; i < _conveyorBelts.size(); ++i)
    {
        if (ConveyorBelt* b = _conveyorBelts[i].Get())
        {
            b->SetIndex(static_cast<int>(i));
        }
    }
}

void ConveyorBeltManager::Clear()
{
    _conveyorBelts.clear();
}

// Returns null for an index outside the list and also for an entry whose reference is empty, so
// callers need only one check.
ConveyorBelt* ConveyorBeltManager::At(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= _conveyorBelts.size())
    {
        return nullptr;
    }
    return _conveyorBelts[static_cast<std::size_t>(index)].Get();
}

void ConveyorBeltManager::Initialize()
{
    Invoke(RPC_OnInitialize, &ConveyorBeltManager::OnInitialize);
}

void ConveyorBeltManager::MoveAll()
{
    Invoke(RPC_OnMoveAll, &ConveyorBeltManager::OnMoveAll);
}

void ConveyorBeltManager::AddPlayer(std::int32_t index, PlayerRef player)
{
    if (At(index) == nullptr)
    {
        Core::DebugPrint::LogWarning("ConveyorBeltManager", "No belt " + std::to_string(index));
        return;
    }
    Invoke(RPC_OnAddPlayer, &ConveyorBeltManager::OnAddPlayer, index, player);
}

void ConveyorBeltManager::RemovePlayer(std::int32_t index, PlayerRef player)
{
    if (At(index) == nullptr)
    {
        Core::DebugPrint::LogWarning("ConveyorBeltManager", "No belt " + std::to_string(index));
        return;
    }
    // The handler takes its tick from the RpcInfo. Without state authority nothing is sent, so an
    // info with the local tick is filled in by hand; with no runner it holds a default tick.
    if (HasStateAuthority())
    {
        RPC_OnRemovePlayer(index, player);
    }
    else
    {
        Platform::Net::RpcInfo here;
        here.Tick = Runner() != nullptr ? Runner()->Tick() : Platform::Net::Tick();
        here.IsInvokeLocal = true;
        OnRemovePlayer(index, player, here);
    }
}

void ConveyorBeltManager::OnInitialize()
{
    for (const auto& belt : _conveyorBelts)
    {
        if (ConveyorBelt* b = belt.Get())
        {
            b->ResetConveyorBelt();
        }
    }
}

void ConveyorBeltManager::OnMoveAll()
{
    for (const auto& belt : _conveyorBelts)
    {
        if (ConveyorBelt* b = belt.Get())
        {
            b->StartConveyorBelt();
        }
    }
}

void ConveyorBeltManager::OnAddPlayer(std::int32_t index, PlayerRef player)
{
    // The index is checked again on arrival, because the receiver's list is not the one the sender
    // checked.
    if (ConveyorBelt* belt = At(index))
    {
        belt->SetPlayerParent(player);
    }
    else
    {
        Core::DebugPrint::LogWarning("ConveyorBeltManager", "No belt " + std::to_string(index));
    }
}

void ConveyorBeltManager::OnRemovePlayer(std::int32_t index, PlayerRef player,
                                         const Platform::Net::RpcInfo& info)
{
    if (ConveyorBelt* belt = At(index))
    {
        // The fade counts from the tick in the info, not from the arrival: a leave at tick 100
        // handled at tick 104 has already used up four ticks of it.
        belt->RemovePlayerParent(player, info.Tick);
    }
    else
    {
        Core::DebugPrint::LogWarning("ConveyorBeltManager", "No belt " + std::to_string(index));
    }
}

// Other phases leave the belts as they are.
void ConveyorBeltManager::OnPhaseEntered(GamePhase phase)
{
    if (phase == GamePhase::Running)
    {
        MoveAll();
    }
    else if (phase == GamePhase::RoundResult)
    {
        Initialize();
    }
}

void ConveyorBeltManager::OnAllDead()
{
    // The order matters: resetting clears the enabled flag, so starting first would leave the
    // belts stopped.
    Initialize();
    MoveAll();
}

void ConveyorBeltManager::TickStep()
{
    for (const auto& belt : _conveyorBelts)
    {
        if (ConveyorBelt* b = belt.Get())
        {
            b->UpdateConveyorBelt();
        }
    }
}

void ConveyorBeltManager::OnPlayerDead(PlayerRef player)
{
    // The server's own belts only: the other peers keep the runner until a call or a reset.
    for (const auto& belt : _conveyorBelts)
    {
        if (ConveyorBelt* b = belt.Get())
        {
            // This overload takes the belt's current tick as the moment of leaving.
            b->RemovePlayerParent(player);
        }
    }
}

} // namespace Vantrel::Engine
