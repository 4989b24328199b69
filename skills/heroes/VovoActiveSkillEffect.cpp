/*
 * Runs a sprint that raises its owner's ground and air top speed while the effect lives and, in
 * some game phases, ends in a burst. Spawned sizes the hit area, works out and adds the bonus, and
 * switches the owner's materials; Despawned takes the materials and bonus back before the burst
 * strikes the agents in _targets and applies buffs to the owner. The bonus fields and _bonusAdded
 * link the two ends, so that what is removed equals what was added.
 */
#include "skills/heroes/VovoActiveSkillEffect.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/StatType.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/IGameSceneManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

#include <algorithm>

namespace Vantrel::Engine
{

// Only the reference to the area is carried over; the bonus fields and flag start fresh, so a
// clone never takes back a bonus that its source added.
VovoActiveSkillEffect::VovoActiveSkillEffect(const VovoActiveSkillEffect& other)
    : Cloneable(other), _effectTransform(other._effectTransform)
{
}

void VovoActiveSkillEffect::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    // Otherwise the clone would scale the area of the object it was copied from.
    _effectTransform = map.Map(_effectTransform);
}

void VovoActiveSkillEffect::Spawned()
{
    VTNetworkEffect::Spawned();
    SetColliderRadius();
    // Has to run before the bonus is added, which reads the two fields filled here.
    CalcAdditionalMaxSpeed();
    UpdateGroundAndAirMaxSpeed(false);
    SetSkillMaterial(true);
    if (EffectRow() != nullptr && Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(EffectRow()->StartSoundId, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::Skip);
    }
}

void VovoActiveSkillEffect::SetColliderRadius()
{
    if (HasStateAuthority())
    {
        const float radius = SkillLevelValues::Float(SkillLevelData(), "hit_range_radius");
        // A radius equal to MAXIMUM_RADIUS gives ratio 1, half of it gives 0.5. Only the state
        // authority computes the ratio and resizes the collider.
        EffectScaleRatio = radius / MAXIMUM_RADIUS;
        if (auto* sphere = GetComponentInChildren<Platform::SphereCollider>(true))
        {
            sphere->SetRadius(radius);
        }
    }
    // Runs on peers without state authority too, taking the ratio from EffectScaleRatio instead of
    // reading the level again.
    if (Platform::Transform* area = _effectTransform.Get())
    {
        const float ratio = EffectScaleRatio.Get();
        area->SetLocalScale(Platform::Vector3(ratio, ratio, ratio));
    }
}

void VovoActiveSkillEffect::CalcAdditionalMaxSpeed()
{
    const std::vector<float> ground =
        SkillLevelValues::FloatList(SkillLevelData(), "additional_rank_ground_max_speed", false);
    const std::vector<float> air =
        SkillLevelValues::FloatList(SkillLevelData(), "additional_rank_air_max_speed", false);
    // Ranks count from 1 and the lists from 0: rank 1 reads entry 0, rank 3 entry 2. Rank 0 or a
    // missing owner is clamped to entry 0. With the list "0.5,0.4", rank 2 gets 0.4 and rank 3
    // gets 0.
    const IAgent* owner = EffectOwner::Controller(*this);
    const std::size_t index =
        static_cast<std::size_t>(std::max(0, (owner != nullptr ? owner->Rank() : 0) - 1));
    // A rank past the lists gets no bonus.
    _additionalGroundMaxSpeed = SkillLevelValues::At(ground, index);
    _additionalAirMaxSpeed = SkillLevelValues::At(air, index);
}

void VovoActiveSkillEffect::UpdateGroundAndAirMaxSpeed(bool isReset)
{
    // Lets through only calls that change something: adding while the bonus is off, removing while
    // it is on. A second add or a removal without an add returns here.
    if (isReset != _bonusAdded)
    {
        return;
    }
    StatsStorage* stats = StatsManager::Instance().Get(OwnerPlayer());
    // Without stats the flag stays as it was, so it keeps telling whether a bonus was really
    // added.
    if (stats == nullptr)
    {
        return;
    }
    if (isReset)
    {
        // The removal passes the amounts again, so the two fields must not change between adding
        // and removing.
        stats->RemoveBuffStat(Data::StatType::GroundMaxSpeed, _additionalGroundMaxSpeed);
        stats->RemoveBuffStat(Data::StatType::AirMaxSpeed, _additionalAirMaxSpeed);
    }
    else
    {
        stats->AddBuffStat(Data::StatType::GroundMaxSpeed, _additionalGroundMaxSpeed);
        stats->AddBuffStat(Data::StatType::AirMaxSpeed, _additionalAirMaxSpeed);
    }
    _bonusAdded = !isReset;
    // Called once, after both speeds have been changed.
    stats->UpdateStats();
}

// Writes 1 or 0 into the float of every material under the owner's animator. The argument true
// includes inactive children, so parts that are hidden at the time are switched as well.
void VovoActiveSkillEffect::SetSkillMaterial(bool activate)
{
    const VTNetworkObjectController* owner = EffectOwner::Controller(*this);
    Platform::Animator* animator = owner != nullptr ? owner->Animator() : nullptr;
    if (animator == nullptr)
    {
        return;
    }
    for (Platform::Renderer* renderer :
         animator->gameObject().GetComponentsInChildren<Platform::Renderer>(true))
    {
        for (Platform::Material* material : renderer->GetMaterials())
        {
            material->SetFloat(SKILL_MATERIAL_FLOAT, activate ? 1.0f : 0.0f);
        }
    }
}

// In the lobby scene the burst comes whatever the phase; elsewhere only in the Running phase. A
// missing phase manager means no burst.
bool VovoActiveSkillEffect::EndsWithBurst() const
{
    const IGameSceneManager* scenes = IGameSceneManager::Instance();
    if (scenes != nullptr && scenes->SceneType() == SceneType::GAME_LOBBY)
    {
        return true;
    }
    const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
    return phases != nullptr && phases->CurrentPhase() == GamePhase::Running;
}

void VovoActiveSkillEffect::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    SetSkillMaterial(false);
    // Taken back whatever ends the sprint, so that the bonus never stacks.
    UpdateGroundAndAirMaxSpeed(true);
    // The burst uses this effect's row, network data and runner, so it comes before the base
    // class's Despawned.
    if (EndsWithBurst())
    {
        ShowHitEffect();
        AttackLightning();
        ApplyOwnerSlow();
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

void VovoActiveSkillEffect::ShowHitEffect()
{
    if (EffectRow() == nullptr || !EffectPoolManager::HasInstance())
    {
        return;
    }
    const auto* row = Data::DataManager::Instance().EffectData().Find(EffectRow()->HitEffectId);
    if (row == nullptr || !*row)
    {
        return;
    }
    Platform::GameObject* burst = EffectPoolManager::Instance().GenerateEffect(
        **row, transform().Position(), Platform::Quaternion::Identity());
    if (burst == nullptr)
    {
        return;
    }
    // Scaled by the same ratio as the area, so the burst grows with the level's hit radius.
    burst->transform().SetLocalScale((*row)->Scale * EffectScaleRatio.Get());
}

void VovoActiveSkillEffect::AttackLightning()
{
    Platform::Net::NetworkRunner* runner = Runner();
    // With nobody to hit, the hit sound is skipped too; ShowHitEffect has already run by then.
    if (_targets.empty() || runner == nullptr)
    {
        return;
    }
    const float damage = SkillLevelValues::Float(SkillLevelData(), "target_damage");
    // Read once before the loop, since the pairs are the same for all targets; only the target id
    // in the entries differs.
    const auto buffs = SkillBuffList::Read(SkillLevelData(), SkillBuffList::Target);
    for (const auto& [player, agent] : _targets)
    {
        // Cleared before the test, so that a skipped agent does not leave the previous agent's
        // entries in the field.
        _buffData.clear();
        if (agent == nullptr || agent->NetObject() == nullptr)
        {
            continue;
        }
        _buffData = SkillBuffList::For(buffs, NetworkData.Get(), agent->NetworkId(), *runner);
        _isHitAgent = true;
        agent->ApplyEffects(_buffData, OwnerPlayer(), damage);
    }
    if (EffectRow() != nullptr && Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(EffectRow()->HitSoundId, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::Skip);
    }
}

void VovoActiveSkillEffect::ApplyOwnerSlow()
{
    VTNetworkObjectController* owner = EffectOwner::Controller(*this);
    if (owner == nullptr || Runner() == nullptr)
    {
        return;
    }
    // Replaces the entries of the last target, so this must come after AttackLightning is done
    // with _buffData.
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Owner, NetworkData.Get(),
                                   owner->NetworkId(), *Runner());
    _isHitAgent = true;
    // Carries buffs only: the damage is 0, and the source is the player reference of raw value 0
    // where the burst passes OwnerPlayer.
    owner->ApplyEffects(_buffData, Platform::Net::PlayerRef::FromRaw(0), 0.0f);
}

// Returns no data while more than DESTRUCTION_WINDOW is left on the life timer, which limits it to
// the end of the sprint. A remainder exactly equal to the window already counts as the end.
// Without a runner or a remaining time, the base class's data is returned.
const Data::SkillDestructionData* VovoActiveSkillEffect::GetDestructionData() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner != nullptr)
    {
        const std::optional<float> remaining = LifeTimer.Get().RemainingTime(*runner);
        if (remaining.has_value() && *remaining > DESTRUCTION_WINDOW)
        {
            return nullptr;
        }
    }
    return VTNetworkEffect::GetDestructionData();
}

} // namespace Vantrel::Engine
