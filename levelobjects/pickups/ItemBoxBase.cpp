#include "levelobjects/pickups/ItemBoxBase.h"

#include "hero/VTNetworkObjectController.h"
#include "levelobjects/pickups/ItemBoxEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine::LevelObjects
{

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

bool ItemBoxBase::IsShown() const
{
    const Platform::Transform* model = _model.Get();
    const Platform::BoxCollider* collider = _collider.Get();
    return model != nullptr && model->gameObject().ActiveSelf() && collider != nullptr && collider->Enabled();
}

void ItemBoxBase::Display(bool shown)
{
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(shown);
    }
    if (Platform::Transform* effect = _effect.Get())
    {
        effect->gameObject().SetActive(!shown);
    }
    if (Platform::BoxCollider* collider = _collider.Get())
    {
        collider->SetEnabled(shown);
    }
}

void ItemBoxBase::StartRespawn()
{
    State = ItemBoxState::WaitingRespawn;
    RespawnTimer = Platform::Net::TickTimer::CreateFromSeconds(*_runner.Get(), _respawnInterval);
}

void ItemBoxBase::Reset()
{
    Display(true);
    if (IsServer())
    {
        State = ItemBoxState::Idle;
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
