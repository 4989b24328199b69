/*
 * Keeps a ring of ghosts on its owner and spends one for each agent struck and for each call of
 * the callback given to the owner's count shield. Spawned sets the count, applies the shield and
 * starts two coroutines, one revealing the ghosts in turn and one ending them shortly before the
 * life runs out. UpdateRemainedGhostCount changes the networked count on the state authority, and
 * OnRuzaviHitData turns the count into end animations, a hit sound and, at zero, the despawn.
 * Ghost i belongs to a count above i, in the order Awake collected the figures.
 */
#include "skills/heroes/RuzaviActiveSkillEffect.h"

#include "data/tables/BuffType.h"
#include "data/tables/EffectData.h"
#include "framework/sound/SoundManager.h"
#include "match/core/hero/IAgent.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"
#include "skills/status/CountShieldEffect.h"

#include <algorithm>

namespace Vantrel::Engine
{

// Takes over the configured fields alone; the other members of this class, such as the struck
// players and the ghost list, start fresh in a clone.
RuzaviActiveSkillEffect::RuzaviActiveSkillEffect(const RuzaviActiveSkillEffect& other)
    : Cloneable(other), _effectObj(other._effectObj), _ghostSpawn(other._ghostSpawn),
      _ghostPosY(other._ghostPosY)
{
}

void RuzaviActiveSkillEffect::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    // The copy constructor took the source's reference, so it is exchanged for the clone's own
    // object; otherwise Spawned and Despawned would switch the source's object.
    _effectObj = map.Map(_effectObj);
}

void RuzaviActiveSkillEffect::Awake()
{
    VTNetworkEffect::Awake();
    _ghostAnims.clear();
    // The order found here decides which ghost is which: ShowGhostAnim reveals from the front, and
    // losses end ghosts from the back.
    for (Platform::Animator* figure : gameObject().GetComponentsInChildren<Platform::Animator>(true))
    {
        _ghostAnims.emplace_back(figure);
    }
}

void RuzaviActiveSkillEffect::Spawned()
{
    VTNetworkEffect::Spawned();
    // Set before HitData is written, because OnRuzaviHitData compares the two to recognise a ring
    // that has lost nothing.
    _maxGhostCount = SkillLevelValues::Int(SkillLevelData(), "ghost_count");
    if (HasStateAuthority())
    {
        RuzaviHitData data;
        data.RemainedGhostCount = _maxGhostCount;
        data.PlayerRef = Owner() != nullptr ? OwnerPlayer() : Platform::Net::PlayerRef();
        HitData = data;
    }
    // Comes after the HitData write, since the shield is given the count read back from there.
    ApplyOwnerShield();
    Platform::Task<void> show = ShowGhostAnim(SpawnToken());
    show.Forget();
    Platform::Task<void> hide = HideGhostAnim(SpawnToken());
    hide.Forget();
    if (Platform::GameObject* extra = _effectObj.Get())
    {
        extra->SetActive(false);
    }
    _hitTargetID.clear();
    if (EffectRow() != nullptr)
    {
        transform().SetEulerAngles(EffectRow()->Rotation);
        if (Core::SoundManager::HasInstance())
        {
            Core::SoundManager::Instance().Play(EffectRow()->StartSoundId, &transform(), true,
                                                Core::SoundManager::SameClipPlayType::Skip);
        }
    }
}

void RuzaviActiveSkillEffect::ApplyOwnerShield()
{
    IAgent* owner = EffectOwner::Agent(*this);
    if (owner == nullptr || Runner() == nullptr)
    {
        return;
    }
    VTEffectData record = NetworkData.Get();
    // The record is a local copy, so clearing SkillId affects the buffs built below and leaves
    // NetworkData as it was.
    record.SkillId = 0;
    const auto buffs = SkillBuffList::Read(SkillLevelData(), SkillBuffList::Owner);
    if (!buffs.empty())
    {
        // The last entry's id is the one Despawned later removes from the owner; 0 stands for none
        // recorded.
        _ownerBuffId = buffs.back().first;
    }
    _buffData = SkillBuffList::For(buffs, record, record.OwnerId, *Runner());
    _isHitAgent = !_buffData.empty();
    owner->ApplyEffects(_buffData);
    // Looked up after ApplyEffects, because that call may be what adds the shield. If the owner
    // has no such effect, no callback is set.
    if (auto* shield = dynamic_cast<StatusEffect::CountShieldEffect*>(
            owner->GetStatusEffect(Data::BuffType::CountShield)))
    {
        shield->SetData(HitData.Get().RemainedGhostCount,
                        [this]
                        {
                            if (Owner() != nullptr)
                            {
                                // A ghost spent through the shield is booked under the owner's own
                                // player, whereas AttackSlow books the struck one.
                                UpdateRemainedGhostCount(OwnerPlayer());
                            }
                        });
    }
}

void RuzaviActiveSkillEffect::UpdateRemainedGhostCount(Platform::Net::PlayerRef player)
{
    if (!HasStateAuthority())
    {
        return;
    }
    // The record is read, changed and assigned back whole, so count and player change together.
    RuzaviHitData data = HitData.Get();
    data.RemainedGhostCount -= 1;
    data.PlayerRef = player;
    HitData = data;
}

void RuzaviActiveSkillEffect::OnFixedUpdateNetwork(float floatTick)
{
    (void)floatTick;
    if (const IAgent* owner = EffectOwner::Agent(*this))
    {
        // The ring is placed anew on each network update, raised by _ghostPosY; without an owner
        // it stays where it is.
        transform().SetPosition(owner->AgentTransform().Position() +
                                Platform::Vector3(0.0f, _ghostPosY, 0.0f));
    }
}

void RuzaviActiveSkillEffect::OnTriggerStay(Platform::Collider& other)
{
    VTNetworkEffect::OnTriggerStay(other);
    // Runs after the base has handled the contact and goes through all of _targets, not just the
    // collider passed in.
    AttackSlow();
}

void RuzaviActiveSkillEffect::AttackSlow()
{
    Platform::Net::NetworkRunner* runner = Runner();
    // Buffs, damage and the ghost count are decided by the state authority, so other peers leave
    // here.
    if (_targets.empty() || runner == nullptr || !HasStateAuthority())
    {
        return;
    }
    const auto buffs = SkillBuffList::Read(SkillLevelData(), SkillBuffList::Target);
    const float damage = SkillLevelValues::Float(SkillLevelData(), "target_damage");
    // Every unstruck agent present is struck, even past the last ghost.
    for (const auto& [player, agent] : _targets)
    {
        // An agent is struck once per life of the ring, however long it stays inside. A null agent
        // is passed over without being recorded.
        if (agent == nullptr || _hitTargetID.contains(player))
        {
            continue;
        }
        _buffData = SkillBuffList::For(buffs, NetworkData.Get(), agent->NetworkId(), *runner);
        _isHitAgent = true;
        agent->ApplyEffects(_buffData, OwnerPlayer(), damage);
        _hitTargetID.insert(player);
        UpdateRemainedGhostCount(player);
    }
}

void RuzaviActiveSkillEffect::OnRuzaviHitData()
{
    if (!HasState())
    {
        return;
    }
    const int count = HitData.Get().RemainedGhostCount;
    if (count < 0 || count == _maxGhostCount)
    {
        return;
    }
    // Starts at the count rather than at the latest loss, so several ghosts lost between two calls
    // are all ended. With 5 figures and a count going from 5 to 3, figures 3 and 4 get the
    // trigger; at 2 they get it again along with figure 2.
    for (std::size_t i = static_cast<std::size_t>(count); i < _ghostAnims.size(); ++i)
    {
        if (Platform::Animator* figure = _ghostAnims[i].Get())
        {
            figure->SetTrigger(END_TRIGGER);
        }
    }
    ShowHitEffect();
    // Despawning comes last, after the animations and the sound, which still need the ring and its
    // state.
    if (count < 1 && HasStateAuthority() && Runner() != nullptr && Object() != nullptr && Object()->IsValid())
    {
        Runner()->Despawn(*Object());
    }
}

void RuzaviActiveSkillEffect::ShowHitEffect()
{
    // The sound is skipped when the player named in HitData no longer leads to an agent.
    if (Owner() == nullptr || EffectRow() == nullptr ||
        EffectOwner::AgentOf(*this, HitData.Get().PlayerRef) == nullptr || !Core::SoundManager::HasInstance())
    {
        return;
    }
    Core::SoundManager::Instance().Play(EffectRow()->HitSoundId, &transform(), true,
                                        Core::SoundManager::SameClipPlayType::Skip);
}

Platform::Task<void> RuzaviActiveSkillEffect::ShowGhostAnim(Platform::CancellationToken token)
{
    try
    {
        // The count is read again before each ghost, so those lost during the reveal do not
        // appear: with 4 ghosts, a count dropping to 2 after the second stops the loop at i = 2.
        // HasState is tested before HitData is read, as the state may have gone during the wait.
        for (std::size_t i = 0;
             i < _ghostAnims.size() && HasState() && static_cast<int>(i) < HitData.Get().RemainedGhostCount;
             ++i)
        {
            if (Platform::Animator* figure = _ghostAnims[i].Get())
            {
                // A trigger left over from an earlier use would otherwise end the ghost as soon as
                // it is shown.
                figure->ResetTrigger(END_TRIGGER);
                figure->gameObject().SetActive(true);
            }
            Platform::Task<void> wait = Platform::Delay(_ghostSpawn, Platform::DelayType::DeltaTime, token);
            co_await wait;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
    }
}

Platform::Task<void> RuzaviActiveSkillEffect::HideGhostAnim(Platform::CancellationToken token)
{
    // Leaves the end animation the last second of the life: a LifeTime of 6 waits 5. One of 0.5
    // gives -0.5, which is raised to 0 below, so the ghosts end at once.
    const float wait = EffectRow() != nullptr ? EffectRow()->LifeTime - 1.0f : 0.0f;
    try
    {
        Platform::Task<void> delay =
            Platform::Delay(std::max(0.0f, wait), Platform::DelayType::DeltaTime, token);
        co_await delay;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    for (const Platform::Ref<Platform::Animator>& held : _ghostAnims)
    {
        if (Platform::Animator* figure = held.Get())
        {
            figure->SetTrigger(END_TRIGGER);
        }
    }
}

void RuzaviActiveSkillEffect::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    for (const Platform::Ref<Platform::Animator>& held : _ghostAnims)
    {
        if (Platform::Animator* figure = held.Get())
        {
            // Hidden again so that the next reveal starts from an empty ring.
            figure->gameObject().SetActive(false);
        }
    }
    if (Platform::GameObject* extra = _effectObj.Get())
    {
        extra->SetActive(false);
    }
    // The owner is found through the ring's state, which a runner shutting down has already let go of.
    if (hasState && _ownerBuffId != 0)
    {
        if (IAgent* owner = EffectOwner::Agent(*this))
        {
            owner->RemoveStatusEffect(_ownerBuffId);
        }
    }
    _hitTargetID.clear();
    // The base goes last because finding the owner above depends on state it may release.
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
