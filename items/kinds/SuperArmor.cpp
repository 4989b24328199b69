/*
 * Surrounds its user with an armour that buffs the owner at spawn and hurts runners on contact.
 * Spawned starts the delay timer on the state authority, shows the model and applies the owner
 * buffs; IsActivated reads that timer and decides whether OnTriggerStay passes a contact on. OnHit
 * then works in two stages: the hit show on whichever peer runs it, the buffs and damage on the
 * state authority alone. The model's active flag ties these together: Awake clears it, Spawned
 * sets it, and OnHit ignores contacts while it is off.
 */
#include "items/kinds/SuperArmor.h"

#include "data/tables/EffectData.h"
#include "framework/debug/DebugPrint.h"
#include "items/kinds/ItemKindShow.h"
#include "items/kinds/OwnerBuffs.h"
#include "match/core/hero/IAgent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

#include <algorithm>
#include <string>

namespace Vantrel::Engine
{

SuperArmor::SuperArmor(const SuperArmor& other)
    : Cloneable(other), _model(other._model), _animator(other._animator),
      _activationDelay(other._activationDelay)
{
}

// The copy constructor took over the source's references; mapping them makes the clone drive its
// own model and animator instead of the source's.
void SuperArmor::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
    _animator = map.Map(_animator);
}

void SuperArmor::Awake()
{
    VTNetworkEffect::Awake();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
}

bool SuperArmor::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    // Without a runner there is no tick to hold the timer against, so validity alone decides.
    return IsValidEffect() && (runner == nullptr || _activationDelayTimer.Get().ExpiredOrNotRunning(*runner));
}

void SuperArmor::Spawned()
{
    VTNetworkEffect::Spawned();
    _hitShows = 0;
    if (HasStateAuthority() && Runner() != nullptr)
    {
        _activationDelayTimer = Platform::Net::TickTimer::CreateFromSeconds(*Runner(), _activationDelay);
    }
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
    transform().SetLocalPosition(NetworkData.Get().Position);
    SetAnimatorSpeed();
    _buffData = OwnerBuffs::Apply(*this);
}

void SuperArmor::SetAnimatorSpeed()
{
    Platform::Animator* animator = _animator.Get();
    const Data::EffectData* row = EffectRow();
    const Platform::Net::NetworkRunner* runner = Runner();
    if (animator == nullptr || row == nullptr || runner == nullptr)
    {
        return;
    }
    // The negated test also catches a NaN lifetime, which "LifeTime <= 0" would let through.
    if (!(row->LifeTime > 0.0f))
    {
        Core::DebugPrint::LogError("Item", "super armour of effect row " + std::to_string(row->ID) +
                                               " has no lifetime; its animation plays at normal speed");
        animator->SetSpeed(1.0f);
        return;
    }
    // Over what is left of the armour's life on this peer (all of it on the state authority, which has just
    // spawned it; less on a client that sees the spawn later), at least one tick.
    const std::int32_t elapsedTicks = std::max(0, runner->Tick().Raw - NetworkData.Get().StartTick.Raw);
    // With a lifetime of 4 s, 50 elapsed ticks and 0.02 s per tick, 3 s are left and the speed is
    // 1/3. The one-tick floor keeps the division from zero or a negative time when the spawn is
    // seen late.
    const float left =
        std::max(row->LifeTime - static_cast<float>(elapsedTicks) * runner->DeltaTime(), runner->DeltaTime());
    animator->SetSpeed(1.0f / left);
}

void SuperArmor::OnTriggerStay(Platform::Collider& other)
{
    if (IsActivated())
    {
        OnOverlapStayLocal(other);
    }
}

bool SuperArmor::OnHit(Platform::GameObject& obj, IAgent* target)
{
    (void)target;
    const Platform::Transform* model = _model.Get();
    if (model == nullptr || !model->gameObject().ActiveSelf())
    {
        return false;
    }
    // Tested before the flag is set below, so a contact that goes on does not replay the show.
    if (!_isHitAgent)
    {
        ShowHitEffect();
    }
    _isHitAgent = true;
    Platform::Net::NetworkRunner* runner = Runner();
    // Everything past this point changes the runner who was hit, so peers without state authority
    // leave after the show.
    if (!HasStateAuthority() || runner == nullptr)
    {
        return false;
    }
    auto* controller = obj.GetComponentInParent<IAgent>();
    if (controller == nullptr)
    {
        return false;
    }
    const std::vector<BuffApplication> entries = SkillBuffList::For(
        SkillLevelData(), SkillBuffList::Target, NetworkData.Get(), controller->NetworkId(), *runner);
    controller->ApplyEffects(entries, OwnerPlayer(),
                             SkillLevelValues::Float(SkillLevelData(), "target_damage"));
    return true;
}

void SuperArmor::ShowHitEffect()
{
    const Data::EffectData* row = EffectRow();
    if (row == nullptr)
    {
        return;
    }
    ++_hitShows;
    const Platform::Vector3 at = transform().Position();
    ItemKindShow::Visual(row->HitEffectId, at);
    ItemKindShow::Sound(row->HitSoundId, at, Core::SoundManager::SameClipPlayType::MultiPlay);
}

} // namespace Vantrel::Engine
