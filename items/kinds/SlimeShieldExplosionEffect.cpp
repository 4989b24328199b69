/*
 * Gives opposing runners that touch the burst the level's target buffs and damage, decided on the
 * state authority alone. The model and the contact volume go on together at spawn and off at
 * despawn. Spawned reads the buff list once; OnHit filters a contact, applies that list through
 * SetSlowEffects, records the runner in _targets and plays the hit visual and sound.
 */
#include "items/kinds/SlimeShieldExplosionEffect.h"

#include "data/tables/EffectData.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

// The buff list and hit count are left at their defaults here, since Spawned sets both before use.
// The copied _model is pointed at the clone's own part in OnCloned.
SlimeShieldExplosionEffect::SlimeShieldExplosionEffect(const SlimeShieldExplosionEffect& other)
    : Cloneable(other), _model(other._model), _onHitSoundID(other._onHitSoundID)
{
}

void SlimeShieldExplosionEffect::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
}

void SlimeShieldExplosionEffect::Awake()
{
    VTNetworkEffect::Awake();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
}

void SlimeShieldExplosionEffect::ShowParts(bool shown)
{
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(shown);
    }
    // The volume sits on the effect's own object, so that its contacts reach the effect.
    if (auto* volume = GetComponentInChildren<Platform::BoxCollider>(true))
    {
        volume->SetEnabled(shown);
    }
}

void SlimeShieldExplosionEffect::Spawned()
{
    VTNetworkEffect::Spawned();
    ShowParts(true);
    _hitShows = 0;
    _buffAndDurationList = SkillBuffList::Read(SkillLevelData(), SkillBuffList::Target);
}

bool SlimeShieldExplosionEffect::OnHit(Platform::GameObject& obj, IAgent* target)
{
    if (!HasStateAuthority() || Object() == nullptr || Runner() == nullptr)
    {
        return false;
    }
    // A runner already in _targets gets nothing from repeated contacts, and the user, known by the
    // object's input authority, is refused in the same test.
    if (target != nullptr &&
        (target->PlayerRef() == Object()->InputAuthority() || _targets.contains(target->PlayerRef())))
    {
        return false;
    }
    auto* controller = obj.GetComponentInParent<IAgent>();
    if (controller == nullptr)
    {
        // A contact without an agent on it or its parents leaves the state and the counters
        // untouched.
        return false;
    }
    SetSlowEffects(*controller);
    _targets.try_emplace(controller->PlayerRef(), target != nullptr ? target : controller);
    ++_hitShows;
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Visual(row->HitEffectId, transform().Position());
    }
    if (_onHitSoundID >= 0)
    {
        ItemKindShow::Sound(_onHitSoundID, transform(), Core::SoundManager::SameClipPlayType::Skip);
    }
    // Nothing above tests for an earlier Hit, so the next runner to touch the burst is still
    // served.
    EffectState = VTEffectState::Hit;
    return true;
}

void SlimeShieldExplosionEffect::SetSlowEffects(IAgent& controller)
{
    _buffData =
        SkillBuffList::For(_buffAndDurationList, NetworkData.Get(), controller.NetworkId(), *Runner());
    controller.ApplyEffects(_buffData, OwnerPlayer(),
                            SkillLevelValues::Float(SkillLevelData(), "target_damage"));
}

void SlimeShieldExplosionEffect::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    ShowParts(false);
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
