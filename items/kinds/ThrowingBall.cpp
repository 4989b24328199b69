/*
 * Flies a ball in a straight line until its first contact and lets the state authority settle what
 * that contact does. Spawned launches it and turns it along its direction, OnFixedUpdateNetwork
 * steps it, and OnTriggerStay hands contacts to the shared flight code. OnHit stops the ball on
 * the peer that runs it; the authority goes on to apply buffs and damage and end the flight.
 * Despawned reads the networked effect state to tell a hit from any other end.
 */
#include "items/kinds/ThrowingBall.h"

#include "data/tables/EffectData.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

ThrowingBall::ThrowingBall(const ThrowingBall& other) : Cloneable(other), _model(other._model) {}

// Points the clone at its own model; the copied reference still names the source's, which this
// ball would otherwise show and hide.
void ThrowingBall::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
}

bool ThrowingBall::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return IsValidEffect() && (runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner));
}

void ThrowingBall::Spawned()
{
    VTNetworkEffect::Spawned();
    LaunchStraight(ActivationDelayTimer, BALL_ACTIVATION_DELAY);
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
    FaceDirectionInPlane();
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Sound(row->StartSoundId, transform().Position(),
                            Core::SoundManager::SameClipPlayType::MultiPlay);
    }
}

void ThrowingBall::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    FlyStraight();
}

void ThrowingBall::OnTriggerStay(Platform::Collider& other)
{
    OnFlightContact(other);
}

bool ThrowingBall::OnHit(Platform::GameObject& obj, IAgent* target)
{
    (void)target;
    // Set before the authority check, so a client's ball halts at the contact it sees without
    // waiting for the networked result.
    _stoppedHere = true;
    Platform::Net::NetworkRunner* runner = Runner();
    // A ball already in the Hit state affects nobody else, even if further contacts arrive before
    // it despawns.
    if (EffectState.Get() == VTEffectState::Hit || !HasStateAuthority() || runner == nullptr)
    {
        return false;
    }
    auto* controller = obj.GetComponentInParent<IAgent>();
    // Contacts without an agent, such as ground, end here: the ball has stopped but nobody is
    // hurt. The set of players keeps one runner from being hit twice.
    if (controller == nullptr || _hitPlayerRefs.contains(controller->PlayerRef()))
    {
        return false;
    }
    _hitPlayerRefs.insert(controller->PlayerRef());
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, NetworkData.Get(),
                                   controller->NetworkId(), *runner);
    controller->ApplyEffects(_buffData, OwnerPlayer(),
                             SkillLevelValues::Float(SkillLevelData(), "target_damage"));
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
    HitWhereItIs();
    _isHitAgent = true;
    return true;
}

void ThrowingBall::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    const Data::EffectData* row = EffectRow();
    // A ball that goes without having hit anyone shows no burst; without state the networked value
    // is not consulted.
    if (hasState && row != nullptr && EffectState.Get() == VTEffectState::Hit && row->EndEffectId != 0)
    {
        const Platform::Vector3 at = transform().Position();
        ItemKindShow::Visual(row->EndEffectId, at);
        ItemKindShow::Sound(row->HitSoundId, at, Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
    // The base runs last, after the row, the effect state and the position have been used for the
    // burst.
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
