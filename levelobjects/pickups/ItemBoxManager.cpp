/*
 * On the server, turns each pick-up event into a procedure for every peer. OnEvent picks Hit or
 * Respawn, which sends the procedure, and the body run on each peer finds the pick-up by its cell
 * and acts on that peer's own copy. A cell without a registered pick-up is skipped.
 */
#include "levelobjects/pickups/ItemBoxManager.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::LevelObjects
{

// The registry and the procedures take their default initialisers here, so a copy starts with no
// pick-ups and its procedures are bound to the copy, not to the source.
ItemBoxManager::ItemBoxManager(const ItemBoxManager& other)
    : Cloneable(other), Platform::EventListener<ItemBoxEvent>()
{
}

ItemBoxManager::~ItemBoxManager()
{
    Platform::EventBus::Unregister<ItemBoxEvent>(*this);
}

bool ItemBoxManager::Register(ItemBoxBase& itemBox)
{
    return _itemBoxes.Register(itemBox, itemBox.Grid());
}

void ItemBoxManager::StartListening()
{
    Platform::EventBus::Register<ItemBoxEvent>(*this);
}

void ItemBoxManager::StopListening()
{
    Platform::EventBus::Unregister<ItemBoxEvent>(*this);
}

void ItemBoxManager::Initialize()
{
    if (HasStateAuthority())
    {
        RPC_OnInitialize();
    }
}

void ItemBoxManager::Hit(Cell cell, PlayerRef player)
{
    if (HasStateAuthority())
    {
        RPC_OnHit(cell, player);
    }
}

void ItemBoxManager::Respawn(Cell cell)
{
    if (HasStateAuthority())
    {
        RPC_OnRespawn(cell);
    }
}

void ItemBoxManager::OnInitialize()
{
    // Each box resets itself on its own peer, so one procedure without arguments covers however
    // many are registered.
    _itemBoxes.ForEach([](ItemBoxBase& box) { box.Reset(); });
}

void ItemBoxManager::OnHit(Cell cell, PlayerRef player)
{
    if (ItemBoxBase* box = _itemBoxes.Find(cell))
    {
        box->Hit(player);
    }
}

void ItemBoxManager::OnRespawn(Cell cell)
{
    if (ItemBoxBase* box = _itemBoxes.Find(cell))
    {
        box->Respawn();
    }
}

void ItemBoxManager::OnEvent(const ItemBoxEvent& event)
{
    if (!IsServerPeer())
    {
        return;
    }
    switch (event.EventType)
    {
    case ItemBoxEvent::E::Hit:
        Hit(event.Grid, event.PlayerRef);
        break;
    case ItemBoxEvent::E::Respawn:
        Respawn(event.Grid);
        break;
    }
}

void ItemBoxManager::OnPhaseEntered(GamePhase phase)
{
    if (phase == GamePhase::RoundResult)
    {
        Initialize();
    }
}

void ItemBoxManager::TickStep()
{
    if (!HasStateAuthority())
    {
        return;
    }
    _itemBoxes.ForEach([](ItemBoxBase& box) { box.UpdateBox(); });
}

} // namespace Vantrel::Engine::LevelObjects
