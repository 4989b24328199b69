/*
 * Moves a pick-up through its states on the server and shows or hides its parts on every peer. The
 * cycle is WaitingRespawn, WaitingTrigger once the timer is over, Idle after Respawn, and
 * WaitingRespawn again after a hit. Trigger and timer only raise events; Hit and Respawn make the
 * visible change.
 */
#include "levelobjects/pickups/ItemBoxBase.h"

#include "hero/VTNetworkObjectController.h"
#include "levelobjects/pickups/ItemBoxEvent.h"
#include "match/core/levelobjects/model/ShownParts.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine::LevelObjects
{

// The session is not copied, so a copy does not act as server until SetRunner is called on it.
ItemBoxBase::ItemBoxBase(const ItemBoxBase& other)
    : Behaviour(other), IGridObject(other), IInteractionObject(other), Platform::ITriggerHandler(other),
      State(other.State), RespawnTimer(other.RespawnTimer), _model(other._model), _effect(other._effect),
      _collider(other._collider), _respawnInterval(other._respawnInterval), _grid(other._grid)
{
}

void ItemBoxBase::SetRunner(Platform::Net::NetworkRunner* session)
{
    _runner = session;
}

bool ItemBoxBase::IsServer() const
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    return runner != nullptr && runner->IsServer();
}

void ItemBoxBase::OnCloned(const Platform::CloneMap& map)
{
    _model = map.Map(_model);
    _effect = map.Map(_effect);
    _collider = map.Map(_collider);
}

bool ItemBoxBase::IsShown() const
{
    return ShownParts::IsShown(_model, _collider);
}

void ItemBoxBase::Display(bool shown)
{
    ShownParts::Display(_model, _effect, _collider, shown);
}

void ItemBoxBase::StartRespawn()
{
    State = ItemBoxState::WaitingRespawn;
    // The session is dereferenced unchecked, so callers must have tested IsServer first. With the
    // default interval the pick-up stays away for 3 seconds.
    RespawnTimer = Platform::Net::TickTimer::CreateFromSeconds(*_runner.Get(), _respawnInterval);
}

void ItemBoxBase::Reset()
{
    Display(true);
    if (IsServer())
    {
        State = ItemBoxState::Idle;
        // Drops a respawn that was still counting down.
        RespawnTimer = Platform::Net::TickTimer::None();
    }
}

void ItemBoxBase::Respawn()
{
    Display(true);
    if (IsServer())
    {
        State = ItemBoxState::Idle;
    }
}

void ItemBoxBase::UpdateBox()
{
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    if (runner == nullptr || State != ItemBoxState::WaitingRespawn ||
        !RespawnTimer.ExpiredOrNotRunning(*runner))
    {
        return;
    }
    // Leaving WaitingRespawn before raising the event keeps the next tick from asking again.
    State = ItemBoxState::WaitingTrigger;
    ItemBoxEvent::Trigger(ItemBoxEvent::E::Respawn, _grid);
}

void ItemBoxBase::OnTriggerEnter(Platform::Collider& other)
{
    if (State != ItemBoxState::Idle || !IsServer())
    {
        return;
    }
    auto* runner = other.GetComponentInParent<VTNetworkObjectController>(true);
    // Only this session's runners count (peers that share a process share one physics world).
    if (runner == nullptr || runner->Runner() != _runner.Get() || !CanTake(*runner))
    {
        return;
    }
    ItemBoxEvent::Trigger(ItemBoxEvent::E::Hit, _grid, runner->PlayerRef());
}

} // namespace Vantrel::Engine::LevelObjects
