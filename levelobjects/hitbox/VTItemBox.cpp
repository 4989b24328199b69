/*
 * Gives an item to a touching runner and stays open until the networked RespawnTimer ends. OnHit
 * starts the timer and opens the box at once. On each peer TickStep then compares the timer with
 * the model's active flag and calls Open or Close only when they disagree, so the model flag
 * doubles as the record of what is already shown.
 */
#include "levelobjects/hitbox/VTItemBox.h"

#include "framework/sound/SoundManager.h"
#include "platform/anim/Animator.h"

namespace Vantrel::Engine::LevelObjects
{

// RespawnTimer is bound to `this` and is not copied; a clone starts with its own.
VTItemBox::VTItemBox(const VTItemBox& other)
    : Cloneable(other), IGridObject(other), _model(other._model), _particle(other._particle),
      _respawnInterval(other._respawnInterval), _grid(other._grid)
{
}

void VTItemBox::Spawned()
{
    if (HasStateAuthority())
    {
        RespawnTimer = Platform::Net::TickTimer::None();
    }
}

bool VTItemBox::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner == nullptr || RespawnTimer.Get().ExpiredOrNotRunning(*runner);
}

bool VTItemBox::IsModelShown() const
{
    const Platform::Transform* model = _model.Get();
    return model != nullptr && model->gameObject().ActiveSelf();
}

bool VTItemBox::OnHit(Platform::GameObject& object)
{
    auto* runner = object.GetComponentInParent<VTNetworkObjectController>(true);
    if (runner == nullptr || runner->FullItem())
    {
        return false;
    }
    // The timer has to start along with the opening: while it is not running, IsActivated is true
    // and the next TickStep would close the box again.
    RespawnTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), _respawnInterval);
    Open(true);
    runner->AcquireItem();
    return true;
}

void VTItemBox::Open(bool withSound)
{
    if (Platform::Collider* collider = HitCollider())
    {
        collider->SetEnabled(false);
    }
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
    if (Platform::Transform* particle = _particle.Get())
    {
        particle->gameObject().SetActive(true);
        if (auto* animator = particle->GetComponent<Platform::Animator>();
            animator != nullptr && animator->Controller())
        {
            animator->Play(OpenStateName);
        }
    }
    if (withSound)
    {
        if (Core::SoundManager* sounds = Core::SoundManager::Current())
        {
            sounds->Play(OpenSoundId, &transform(), true, Core::SoundManager::SameClipPlayType::StopAndPlay);
        }
    }
}

void VTItemBox::Close()
{
    // Collide turned the trigger off after the pickup, so it must come back here for the box to be
    // taken again.
    if (Platform::Collider* collider = HitCollider())
    {
        collider->SetEnabled(true);
    }
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
    if (Platform::Transform* particle = _particle.Get())
    {
        particle->gameObject().SetActive(false);
    }
}

void VTItemBox::TickStep()
{
    const bool active = IsActivated();
    if (active && !IsModelShown())
    {
        Close();
    }
    else if (!active && IsModelShown())
    {
        // Reached when the timer runs but the box still looks closed, as on a peer that did not
        // run OnHit; it opens without sound.
        Open(false);
    }
}

} // namespace Vantrel::Engine::LevelObjects
