/*
 * Spawns a mark skill that shows an activation visual, chooses one winner among the agents
 * collected in _targets and applies the level's buffs. OnHit lets the base class handle the
 * contact first and then runs AttackTarget, which settles the winner once per spawn. Two networked
 * fields carry the results: the activating player and the id of the marked agent, each with a
 * callback that builds its visuals locally. Despawned clears the winner and both fields.
 */
#include "skills/heroes/RivudActiveSkillA.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/sound/SoundManager.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/RivudActiveSkillEvent.h"
#include "skills/heroes/RivudSkillMarker.h"
#include "skills/heroes/SkillBuffList.h"

namespace Vantrel::Engine
{
namespace
{

// Covers both an id the table does not hold and an entry that is empty. The table keeps ownership
// of the returned row.
const Data::EffectData* Row(int id)
{
    const auto* row = Data::DataManager::Instance().EffectData().Find(id);
    return row != nullptr && *row ? row->get() : nullptr;
}

// The visual of the row at the point, or null without the row or its pool.
Platform::GameObject* Visual(int rowId, const Platform::Vector3& at)
{
    const Data::EffectData* row = Row(rowId);
    if (row == nullptr || !EffectPoolManager::HasInstance())
    {
        return nullptr;
    }
    return EffectPoolManager::Instance().GenerateEffect(*row, at, Platform::Quaternion::Identity());
}

} // namespace

void RivudActiveSkillA::Spawned()
{
    VTNetworkEffect::Spawned();
    // The player has to be stored before OnSkillActiveSyncData runs at the end of this method, as
    // that is where it looks up the agent.
    if (HasStateAuthority())
    {
        ActiveEffectPlayerRef = OwnerPlayer();
    }
    if (Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(ACTIVATION_SOUND_ID, &transform(), true,
                                            Core::SoundManager::SameClipPlayType::Skip);
    }
    // The owner set at the spawn arrives with the spawn itself, which raises no change: every peer shows the
    // activation here, once per spawn.
    OnSkillActiveSyncData();
}

void RivudActiveSkillA::OnSkillActiveSyncData()
{
    if (!HasState() || EffectRow() == nullptr)
    {
        return;
    }
    IAgent* agent = EffectOwner::AgentOf(*this, ActiveEffectPlayerRef.Get());
    if (agent == nullptr)
    {
        return;
    }
    Platform::GameObject* visual = Visual(EffectRow()->HitEffectId, agent->AgentTransform().Position());
    if (visual == nullptr)
    {
        return;
    }
    Platform::Vector3 euler = visual->transform().EulerAngles();
    // The x part of the facing mirrors the visual: a yaw of 90 stays 90 when the agent faces +x
    // and becomes -90 when it faces -x.
    euler.y *= agent->AgentTransform().Forward().x;
    visual->transform().SetEulerAngles(euler);
}

bool RivudActiveSkillA::OnHit(Platform::GameObject& obj, IAgent* target)
{
    (void)VTNetworkEffect::OnHit(obj, target);
    // Runs after the base call and regardless of its result, so the choice is made from _targets
    // as it stands then.
    AttackTarget();
    return true;
}

void RivudActiveSkillA::AttackTarget()
{
    // A winner stays until Despawned, so further contacts during the same spawn neither choose
    // again nor apply buffs again.
    if (_winnerTarget != nullptr || _targets.empty())
    {
        return;
    }
    for (const auto& [player, agent] : _targets)
    {
        // The lowest rank wins, and the strict comparison keeps the earlier agent on a tie: with
        // ranks 3, 1, 1 the second one is taken.
        if (agent != nullptr && (_winnerTarget == nullptr || agent->Rank() < _winnerTarget->Rank()))
        {
            _winnerTarget = agent;
        }
    }
    if (_winnerTarget == nullptr)
    {
        return;
    }
    ApplyBuff();
    // Writing the id is what triggers the marker visuals, through the field's change callback.
    HitEffectPlayerId = _winnerTarget->NetworkId();
}

void RivudActiveSkillA::ApplyBuff()
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        return;
    }
    _buffData.clear();
    const IAgent* owner = EffectOwner::Agent(*this);
    VTEffectData record = NetworkData.Get();
    // The buffs carry the owner's position at the moment of the hit. If the owner is gone, the
    // position already in the record stands.
    record.Position = owner != nullptr ? owner->AgentTransform().Position() : record.Position;
    const auto buffs = SkillBuffList::Read(SkillLevelData(), SkillBuffList::Target);
    for (const auto& [player, agent] : _targets)
    {
        const HeroMovementController* movement = agent != nullptr ? agent->NetworkCC() : nullptr;
        // Agents without a movement controller, like null entries, get no buffs.
        if (movement == nullptr)
        {
            continue;
        }
        for (const BuffApplication& entry : SkillBuffList::For(buffs, record, agent->NetworkId(), *runner))
        {
            _buffData.push_back(entry);
        }
        agent->ApplyEffects(_buffData);
    }
}

void RivudActiveSkillA::OnRivudSkillHitSyncData()
{
    Platform::Net::NetworkRunner* runner = Runner();
    Platform::Net::NetworkObject* object = nullptr;
    // Clearing the id in Despawned is a change as well; the validity test keeps it from placing a
    // marker. The lookup can also fail when this peer does not have the object.
    if (!HasState() || runner == nullptr || EffectRow() == nullptr || !HitEffectPlayerId.Get().IsValid() ||
        !runner->TryFindObject(HitEffectPlayerId.Get(), object) || object == nullptr)
    {
        return;
    }
    IAgent* agent = object->GetComponent<IAgent>();
    if (agent == nullptr)
    {
        return;
    }
    const Platform::Vector3 at = agent->AgentTransform().Position();
    // A marker without its pool is skipped, not placed.
    if (Platform::GameObject* marker = Visual(EffectRow()->EndEffectId, at))
    {
        // The mark learns its target and both players before SetActive, so that it is complete by
        // the time it is switched on.
        if (auto* mark = marker->GetComponent<RivudSkillMarker>())
        {
            mark->SetTarget(&agent->AgentGameObject());
            mark->SetTargetPlayerRef(agent->PlayerRef());
            mark->SetOwnerPlayerRef(OwnerPlayer());
        }
        // Parenting makes the marker follow the agent. Resetting the local position and scale then
        // puts it on the agent's origin at its normal size, whatever pose the visual was generated
        // with.
        marker->transform().SetParent(&agent->AgentTransform(), false);
        marker->transform().SetLocalPosition(Platform::Vector3());
        marker->transform().SetLocalScale(Platform::Vector3::One());
        marker->SetActive(true);
    }
    // This second visual comes from the marker row's own hit effect and stays at the spot of the
    // hit. It needs only the row, so it is attempted even when no marker was made.
    if (const Data::EffectData* markerRow = Row(EffectRow()->EndEffectId))
    {
        Visual(markerRow->HitEffectId, at);
    }
}

void RivudActiveSkillA::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    _hitTargets.clear();
    _winnerTarget = nullptr;
    // The local references are dropped on every peer, but the networked fields can be written only
    // while their state exists and are the authority's to write.
    if (hasState && HasStateAuthority())
    {
        ActiveEffectPlayerRef = RivudActiveSkillEvent::NoPlayer();
        HitEffectPlayerId = Platform::Net::NetworkId();
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
