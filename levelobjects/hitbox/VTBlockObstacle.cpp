/*
 * Keeps a block standing or fallen, with the model's active flag as the local state and the
 * networked RespawnTimer as the shared one. A touch (OnHit) or a destructive effect
 * (OnDestruction) starts the timer and calls Fall, which hides the model and turns the trigger
 * off. TickStep calls Show whenever timer and model disagree, which raises the block again later
 * and also lowers it on a peer that only saw the timer start.
 */
#include "levelobjects/hitbox/VTBlockObstacle.h"

#include "data/tables/DataManager.h"
#include "framework/sound/SoundManager.h"
#include "match/core/skills/effects/ObjectActionData.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/engine/Debug.h"

namespace Vantrel::Engine::LevelObjects
{

// RespawnTimer and IsDestroyedByEffect are bound to `this`, so a clone builds its own through the
// in-class initialisers and takes neither value from the source.
VTBlockObstacle::VTBlockObstacle(const VTBlockObstacle& other)
    : Cloneable(other), IGridObject(other), IDestruction(other), _model(other._model),
      _particle(other._particle), _respawnInterval(other._respawnInterval), _grid(other._grid),
      _skillDestructionData(other._skillDestructionData)
{
}

void VTBlockObstacle::Spawned()
{
    if (_skillDestructionData == nullptr)
    {
        const auto* row = Data::DataManager::Instance().SkillDestructionData().Find(Data::DestructionType::A);
        _skillDestructionData = row != nullptr && *row ? row->get() : nullptr;
    }
    if (HasStateAuthority())
    {
        RespawnTimer = Platform::Net::TickTimer::None();
        IsDestroyedByEffect = false;
    }
}

bool VTBlockObstacle::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner == nullptr || RespawnTimer.Get().ExpiredOrNotRunning(*runner);
}

bool VTBlockObstacle::IsModelShown() const
{
    const Platform::Transform* model = _model.Get();
    return model != nullptr && model->gameObject().ActiveSelf();
}

bool VTBlockObstacle::OnHit(Platform::GameObject& object)
{
    IAgent* agent = AgentOf(object);
    if (!IsModelShown() || agent == nullptr)
    {
        return false;
    }
    // Looked up before anything changes: without the buff the touch returns false, so the block
    // stands, the trigger stays on and a continuing overlap tries again.
    const auto* buff = Data::DataManager::Instance().Buffs().Find(HitBuffId);
    if (buff == nullptr || !*buff)
    {
        Platform::Debug::LogError("VTBlockObstacle: the buff " + std::to_string(HitBuffId) +
                                  " is missing from the buff table; the touch does not count");
        return false;
    }
    const Platform::Net::NetworkRunner& runner = *Runner();
    _buffData.clear();
    ObjectActionData action;
    action.TargetId = agent->NetworkId();
    action.SkillId = HitBuffId;
    action.SkillLevel = 0;
    action.BuffId = HitBuffId;
    action.StartTick = runner.Tick();
    action.EndTick = Platform::Net::TickTimer::CreateFromSeconds(runner, HitBuffSeconds).TargetTick();
    _buffData.emplace_back(buff->get(), action);
    agent->ApplyEffects(_buffData);
    RespawnTimer = Platform::Net::TickTimer::CreateFromSeconds(runner, _respawnInterval);
    Fall();
    return true;
}

void VTBlockObstacle::OnTriggerStay(Platform::Collider& other)
{
    // TouchingRunner makes the same checks but returns null both for a failed check and for a
    // collider without a runner. Testing them first means that null below can only concern the
    // collider.
    if (DisableOnHit() || Object() == nullptr || !HasStateAuthority())
    {
        return;
    }
    if (VTNetworkObjectController* runner = TouchingRunner(other))
    {
        Collide(*runner);
        return;
    }
    if (other.GetComponentInParent<VTNetworkObjectController>(true) != nullptr)
    {
        return; // a runner of another session
    }
    auto* destruction = other.GetComponentInParent<IDestruction>(true);
    if (destruction == nullptr || destruction == this ||
        dynamic_cast<VTBlockObstacle*>(destruction) != nullptr)
    {
        return;
    }
    if (GetDestructionResult(*destruction))
    {
        OnDestruction();
    }
}

void VTBlockObstacle::OnDestruction()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    // A block that is already down is left alone, so a second effect does not restart its timer.
    if (runner == nullptr || !HasStateAuthority() || !IsModelShown() || IsDestroyedByEffect.Get())
    {
        return;
    }
    // Must be set before Fall, which reads it to decide on the "Break!" text and then clears it.
    IsDestroyedByEffect = true;
    RespawnTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _respawnInterval);
    Fall();
}

void VTBlockObstacle::Fall()
{
    if (IsDestroyedByEffect.Get())
    {
        UI::WorldEffectTextUIEvent::Trigger(UI::WorldEffectTextUIEvent::E::Show, transform().Position(),
                                            "Break!", Platform::Color(1.0f, 0.0f, 0.0f, 1.0f), 1.0f);
    }
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(FallSoundId, &transform(), true, Core::SoundManager::SameClipPlayType::Skip);
    }
    Show(false);
    if (HasStateAuthority())
    {
        IsDestroyedByEffect = false;
    }
}

void VTBlockObstacle::Show(bool shown)
{
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(shown);
    }
    if (Platform::Transform* particle = _particle.Get())
    {
        particle->gameObject().SetActive(!shown);
    }
    // Enabling the trigger here undoes the switch-off that Collide makes after a counted touch.
    if (Platform::Collider* collider = HitCollider())
    {
        collider->SetEnabled(shown);
    }
}

void VTBlockObstacle::TickStep()
{
    // With an interval of 3 s the model stays hidden while the timer runs. An expired timer keeps
    // counting as active, so the block is shown again without resetting the timer.
    const bool active = IsActivated();
    if (IsModelShown() != active)
    {
        Show(active);
        if (HasStateAuthority())
        {
            IsDestroyedByEffect = false;
        }
    }
}

} // namespace Vantrel::Engine::LevelObjects
