/*
 * Charms and damages the agents in its area, each once per spawn. Spawned starts the networked
 * delay on the state authority, reads the level's values, sizes the sphere and the visual and
 * caches the buffs. OnHit then runs a pass over _targets that skips players already in _hitTarget
 * and enters the new ones there. RemoveFascinate walks that same map to take the charm off again.
 */
#include "skills/heroes/ZozuActiveSkill.h"

#include "data/tables/EffectData.h"
#include "data/tables/SkillData.h"
#include "framework/sound/SoundManager.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/SphereCollider.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"
#include "skills/status/FascinateEffect.h"

#include <algorithm>

namespace Vantrel::Engine
{

ZozuActiveSkill::ZozuActiveSkill(const ZozuActiveSkill& other)
    : Cloneable(other), _effectTransform(other._effectTransform)
{
}

void ZozuActiveSkill::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    // The copy constructor leaves this reference on the template's transform. Mapping it after the
    // base call points it at the clone's own, so scaling the clone does not touch the template.
    _effectTransform = map.Map(_effectTransform);
}

bool ZozuActiveSkill::IsActivated() const
{
    // Without a runner the area counts as active at once. A timer that was never started also
    // counts as elapsed, so the delay holds only while a started timer is running.
    const Platform::Net::NetworkRunner* runner = Runner();
    return runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner);
}

void ZozuActiveSkill::Spawned()
{
    VTNetworkEffect::Spawned();
    // Players left from an earlier life of the instance would be skipped as already charmed.
    _hitTarget.clear();
    if (HasStateAuthority() && Runner() != nullptr)
    {
        ActivationDelayTimer =
            Platform::Net::TickTimer::CreateFromSeconds(*Runner(), ACTIVATION_DELAY_SECONDS);
    }
    _fascinatedSpeed = SkillLevelValues::Float(SkillLevelData(), "fascinated_speed");
    _damage = SkillLevelValues::Float(SkillLevelData(), "target_damage");
    _hitRangeRadius = SkillLevelValues::Float(SkillLevelData(), "hit_range_radius");
    SetScaleAndColliderRange(_hitRangeRadius);
    CacheBuffs();
    if (EffectRow() != nullptr && Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(EffectRow()->StartSoundId, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::Skip);
    }
}

void ZozuActiveSkill::SetScaleAndColliderRange(float radius)
{
    if (Platform::Transform* area = _effectTransform.Get())
    {
        // A radius of 5 gives a scale of 0.6 and a radius of 2.5 gives 0.3, so the visual grows in
        // step with the collider.
        const float scale = 0.6f * (radius / 5.0f);
        area->SetLocalScale(Platform::Vector3(scale, scale, scale));
    }
    if (auto* sphere = GetComponentInChildren<Platform::SphereCollider>(true))
    {
        sphere->SetRadius(radius);
    }
}

void ZozuActiveSkill::CacheBuffs()
{
    _buffDurationMap.clear();
    for (const auto& entry : SkillBuffList::Read(SkillLevelData(), SkillBuffList::Target))
    {
        // Entries (7, 2.0), (9, 1.0), (7, 5.0) are cached as (7, 2.0), (9, 1.0): the later 7 is
        // dropped, not merged, and the level's order is kept.
        const bool known = std::any_of(_buffDurationMap.begin(), _buffDurationMap.end(),
                                       [&](const auto& kept) { return kept.first == entry.first; });
        if (!known)
        {
            _buffDurationMap.push_back(entry);
        }
    }
}

// The base result is dropped and the agents are taken from _targets, so one contact can charm
// several of them.
bool ZozuActiveSkill::OnHit(Platform::GameObject& obj, IAgent* target)
{
    (void)VTNetworkEffect::OnHit(obj, target);
    AttackFascinate();
    return true;
}

void ZozuActiveSkill::AttackFascinate()
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (_targets.empty() || runner == nullptr)
    {
        return;
    }
    for (const auto& [player, agent] : _targets)
    {
        _buffData.clear();
        if (agent == nullptr || _hitTarget.contains(player))
        {
            continue;
        }
        // Rebuilt for each agent, because the list is made with the network id of the agent it
        // goes to.
        _buffData = SkillBuffList::For(_buffDurationMap, NetworkData.Get(), agent->NetworkId(), *runner);
        _isHitAgent = true;
        agent->ApplyEffects(_buffData, OwnerPlayer(), _damage);
        _hitTarget.try_emplace(player, agent);
        // ApplyEffects has to come first, since the charm is looked up on the agent afterwards. An
        // agent that carries no charm gives null here and gets no speed.
        if (auto* charm = dynamic_cast<StatusEffect::FascinateEffect*>(
                agent->GetStatusEffect(Data::BuffType::Fascinate)))
        {
            charm->SetFascinatedSpeed(_fascinatedSpeed);
        }
    }
}

void ZozuActiveSkill::RemoveFascinate()
{
    // The map is not emptied, so an agent freed here still counts as hit and is not charmed again
    // by this spawn.
    for (const auto& [player, agent] : _hitTarget)
    {
        if (agent != nullptr)
        {
            agent->RemoveStatusEffect(Data::BuffType::Fascinate);
        }
    }
}

} // namespace Vantrel::Engine
