/*
 * Runs a straight-flying projectile that kills the first agent it accepts. Spawned starts the
 * flight and a short activation delay, the fixed step moves it, and trigger contacts go through
 * the shared flight handling. OnHit stops the local copy on every peer but decides the kill on the
 * state authority alone. Despawned shows the end effect if the state is Hit, then resets the
 * object for its next spawn.
 */
#include "items/kinds/DeathMissile.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/editor/UserLevelEditorEvent.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/IGameSceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/effects/EffectPoolManager.h"

namespace Vantrel::Engine
{
namespace
{

// Without a scene manager the answer is false, so a hit then kills as in a normal match.
bool InEditorScene()
{
    const IGameSceneManager* scenes = IGameSceneManager::Instance();
    return scenes != nullptr && scenes->SceneType() == SceneType::LEVEL_EDITOR;
}

} // namespace

DeathMissile::DeathMissile(const DeathMissile& other) : Cloneable(other), _model(other._model) {}

void DeathMissile::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
}

// Not active until the delay timer has run out, 0.05 s after launch. With no runner there is no
// clock to ask and it counts as active.
bool DeathMissile::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner);
}

void DeathMissile::Spawned()
{
    ItemEffect::Spawned();
    LaunchStraight(ActivationDelayTimer, MISSILE_ACTIVATION_DELAY);
    // OnHit and Despawned both hide the model, so a reused object has to show it again.
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
    FaceDirectionInPlane();
}

void DeathMissile::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    FlyStraight();
}

void DeathMissile::OnTriggerStay(Platform::Collider& other)
{
    OnFlightContact(other);
}

bool DeathMissile::OnHit(Platform::GameObject& obj, IAgent* target)
{
    (void)target;
    // Set ahead of the authority test on purpose: a peer that may not kill still stops its own
    // copy, even though it returns false.
    _stoppedHere = true;
    if (EffectState.Get() == VTEffectState::Hit || !HasStateAuthority())
    {
        return false;
    }
    auto* controller = obj.GetComponentInParent<IAgent>();
    if (controller == nullptr || _hitPlayerRefs.contains(controller->PlayerRef()))
    {
        return false;
    }
    _hitPlayerRefs.insert(controller->PlayerRef());
    // The kill carries no buffs, so entries left from before are dropped.
    _buffData.clear();
    if (InEditorScene())
    {
        // The play-tester starts over rather than dying.
        UserLevelEditor::UserLevelEditorEvent::Trigger(UserLevelEditor::UserLevelEditorEvent::E::Respawn);
    }
    else
    {
        controller->OnDead();
    }
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
    HitWhereItIs();
    _isHitAgent = true;
    return true;
}

void DeathMissile::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    const Data::EffectData* row = EffectRow();
    // The hit sound shares this branch with the visual, so a row whose EndEffectId is 0 gets
    // neither, and a missile that merely ran out of time ends silently.
    if (hasState && row != nullptr && EffectState.Get() == VTEffectState::Hit && row->EndEffectId != 0)
    {
        const Platform::Vector3 at = transform().Position();
        const auto* visual = Data::DataManager::Instance().EffectData().Find(row->EndEffectId);
        if (visual != nullptr && *visual && EffectPoolManager::HasInstance())
        {
            EffectPoolManager::Instance().GenerateEffect(**visual, at, transform().Rotation());
        }
        ItemKindShow::Sound(row->HitSoundId, at, Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    if (hasState && Owner() != nullptr)
    {
        // Reports true for a flight that ended in a hit and false for any other end; it must read
        // the state before the base clean-up below.
        WriteItemHit(EffectState.Get() == VTEffectState::Hit);
    }
    _stoppedHere = false;
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
