// The agent's status effects, damage and hit points.
#include "hero/VTNetworkObjectController.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/skills/BuffEvent.h"
#include "match/core/skills/status/IStatusEffectRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Vantrel::Engine
{

namespace
{

// Stumble and every type outside the known range make a stumble.
bool MakesStumble(Data::BuffType type)
{
    // Blind is the upper bound, so a type numbered above it, or a negative number, returns true,
    // while Blind itself returns false. Moving the bound changes which types ApplyEffectsHeld
    // treats as stumbles.
    const auto value = static_cast<std::int32_t>(type);
    return type == Data::BuffType::Stumble || value < 0 ||
           value > static_cast<std::int32_t>(Data::BuffType::Blind);
}

} // namespace

StatusEffect::IStatusEffect* VTNetworkObjectController::GetStatusEffect(std::int32_t buffId) const
{
    return _statusEffects.Get(buffId);
}

bool VTNetworkObjectController::HasStatusEffect(std::int32_t buffId) const
{
    return _statusEffects.HasStatusEffect(buffId);
}

StatusEffect::IStatusEffect* VTNetworkObjectController::GetStatusEffect(Data::BuffType buffType) const
{
    return _statusEffects.Get(buffType);
}

bool VTNetworkObjectController::HasNetworkBuff(Data::BuffType buffType) const
{
    return _statusEffects.HasNetworkBuff(buffType);
}

bool VTNetworkObjectController::IsStatusInputBlocked() const
{
    return _statusEffects.IsInputBlocked();
}

bool VTNetworkObjectController::TryBlockStatusEffect(const Data::BuffData& toBlock,
                                                     std::int32_t& blockedBuffId) const
{
    return _statusEffects.TryBlockStatusEffect(toBlock, blockedBuffId);
}

bool VTNetworkObjectController::TryBlockDamage(std::int32_t& blockedBuffId) const
{
    return _statusEffects.TryBlockDamage(blockedBuffId);
}

void VTNetworkObjectController::ApplyEffects(const std::vector<BuffApplication>& buffs)
{
    // With no attacker and a damage of 0, the full overload skips its damage step and only handles
    // the buffs.
    ApplyEffects(buffs, PlayerRefType::None(), 0.0f);
}

void VTNetworkObjectController::ApplyEffects(const std::vector<BuffApplication>& buffs,
                                             PlayerRefType attackerRef, float damage)
{
    // The runner is tested here because ApplyEffectsHeld dereferences it without a check of its
    // own.
    if (Runner() == nullptr || !HasStateAuthority())
    {
        return;
    }
    // A counter rather than a flag, because applying an effect can lead back into ApplyEffects.
    // The outer call raises it to 1 and a nested one to 2; the nested release brings it back to 1
    // and pushes nothing, and the outer release reaches 0 and pushes once.
    ++_statsPushHolds;
    try
    {
        ApplyEffectsHeld(buffs, attackerRef, damage);
    }
    catch (...)
    {
        // The hold must be given back on an exception too. Otherwise the counter would stay above
        // 0 and no later release would send the waiting push.
        ReleaseStatsPush();
        throw;
    }
    ReleaseStatsPush();
}

void VTNetworkObjectController::ReleaseStatsPush()
{
    if (--_statsPushHolds == 0 && _statsPushPending)
    {
        // Cleared before the push, so a request raised while UpdateHeroStats runs is not wiped
        // afterwards.
        _statsPushPending = false;
        UpdateHeroStats();
    }
}

void VTNetworkObjectController::ApplyEffectsHeld(const std::vector<BuffApplication>& buffs,
                                                 PlayerRefType attackerRef, float damage)
{
    Platform::Net::NetworkRunner* runner = Runner();
    // Ids of the buffs that stopped an effect or the damage. They are told only after both steps,
    // so one blocker can stop several things in the same call and is still notified once.
    std::vector<std::int32_t> blocking;
    StatusEffect::IStatusEffectRegistry* registry = StatusEffect::IStatusEffectRegistry::Instance();
    for (const auto& [buff, data] : buffs)
    {
        if (buff == nullptr)
        {
            Platform::Debug::LogWarning("Agent " + PlayerRef().ToString() +
                                        ": a status effect without a buff row (buff " +
                                        std::to_string(data.BuffId) + ") is skipped");
            continue;
        }
        // The effects this type cancels go first, so they are removed even when the new effect is
        // then skipped or blocked.
        for (std::int32_t id : _statusEffects.ErasedBy(buff->Type))
        {
            RemoveStatusEffect(id);
        }
        // A stumble that is already running is left as it is. Other buffs with an id already held
        // go on and are replaced in ApplyStatusEffect.
        if (MakesStumble(buff->Type) && HasStatusEffect(buff->ID))
        {
            continue;
        }
        // A missing registry and an unknown type both end as a null effect and share the warning
        // below.
        std::unique_ptr<StatusEffect::IStatusEffect> effect =
            registry != nullptr ? registry->Create(buff->Type) : nullptr;
        if (effect == nullptr)
        {
            Platform::Debug::LogWarning("Agent " + PlayerRef().ToString() +
                                        ": no status effect kind for buff " + std::to_string(buff->ID));
            continue;
        }
        const ObjectActionLocalData local = data.ToLocalData(*runner);
        if (local.Target == nullptr)
        {
            Platform::Debug::LogWarning("Agent " + PlayerRef().ToString() + ": the target " +
                                        data.TargetId.ToString() + " of buff " + std::to_string(buff->ID) +
                                        " is not on this peer; the status effect is skipped");
            continue;
        }
        effect->Init(*runner, local);
        std::int32_t blockedBy = 0;
        // The target named in the data is asked, and it receives the effect. When it blocks, the
        // effect is destroyed at the end of this pass without having been activated.
        if (local.Target->TryBlockStatusEffect(*buff, blockedBy))
        {
            blocking.push_back(blockedBy);
            continue;
        }
        local.Target->ApplyStatusEffect(data, std::move(effect));
    }
    // Damage comes after the buffs, so the block test sees the status effects as the loop left
    // them.
    if (damage > 0.0f)
    {
        std::int32_t blockedBy = 0;
        if (TryBlockDamage(blockedBy))
        {
            blocking.push_back(blockedBy);
        }
        else
        {
            ApplyDamage(attackerRef, damage, true);
        }
    }
    // Skips an id that already occurs earlier in the list. With {7, 7, 9} the first 7 is notified,
    // the second is found in front of itself and skipped, and 9 is notified.
    for (std::size_t i = 0; i < blocking.size(); ++i)
    {
        if (std::find(blocking.begin(), blocking.begin() + static_cast<std::ptrdiff_t>(i), blocking[i]) !=
            blocking.begin() + static_cast<std::ptrdiff_t>(i))
        {
            continue;
        }
        // Looked up again by id, because the blocker may have been removed since it was noted.
        if (StatusEffect::IStatusEffect* effect = GetStatusEffect(blocking[i]))
        {
            effect->OnBlockStatusOrDamage();
        }
    }
}

void VTNetworkObjectController::ApplyStatusEffect(const ObjectActionData& objectActionData,
                                                  std::unique_ptr<StatusEffect::IStatusEffect> effect)
{
    if (effect == nullptr || !HasState())
    {
        return;
    }
    // Kept in a local because the effect is moved away below, while the hook and the event still
    // need the id.
    const std::int32_t buffId = effect->Data().BuffId;
    RemoveStatusEffect(buffId);
    effect->Activate();
    // Tested after Activate, so a refused effect has to be deactivated again. It is not recorded,
    // and neither the hook nor the event runs for it.
    if (_statusEffects.Full())
    {
        Platform::Debug::LogWarning("Agent " + PlayerRef().ToString() + " already holds " +
                                    std::to_string(_statusEffects.LiveCount()) + " status effects; buff " +
                                    std::to_string(buffId) + " is refused");
        effect->Deactivate();
        return;
    }
    _statusEffects.Record(objectActionData, std::move(effect));
    if (OnAddBuffAction)
    {
        OnAddBuffAction(buffId);
    }
    BuffEvent::Trigger(BuffEvent::E::Add, PlayerRef(), buffId);
}

void VTNetworkObjectController::RemoveStatusEffect(std::int32_t buffId)
{
    // Take hands over ownership, so the agent no longer holds the effect while the event and
    // Deactivate run; it is destroyed on return. An id that is not held yields null and sends no
    // event.
    std::unique_ptr<StatusEffect::IStatusEffect> effect = _statusEffects.Take(buffId);
    if (effect == nullptr)
    {
        return;
    }
    BuffEvent::Trigger(BuffEvent::E::Remove, PlayerRef(), effect->Data().BuffId);
    effect->Deactivate();
}

void VTNetworkObjectController::RemoveStatusEffect(Data::BuffType buffType)
{
    // Removes at most one effect; a second one of the same type needs another call.
    if (const std::optional<std::int32_t> buffId = _statusEffects.FirstOfType(buffType))
    {
        RemoveStatusEffect(*buffId);
    }
}

void VTNetworkObjectController::DeactivateAllStatusEffects()
{
    _statusEffects.DeactivateAll();
}

void VTNetworkObjectController::OnStatusEffectsChanged(
    const std::vector<std::pair<std::int32_t, NetworkActionData>>& previous)
{
    _statusEffects.OnTableChanged(previous);
}

void VTNetworkObjectController::HideAllStatusEffectObjects()
{
    _statusEffects.HideAllObjects();
}

void VTNetworkObjectController::ApplyDamage(PlayerRefType attackerRef, float damage, bool showText)
{
    (void)showText;
    // No block test happens here; ApplyEffectsHeld asks TryBlockDamage beforehand, and a direct
    // call goes past it.
    _life.TakeDamage(attackerRef, damage);
}

void VTNetworkObjectController::OnCurrentHpChanged(const float& previous)
{
    const float current = CurrentHp();
    if (AgentLife::IsHit(previous, current))
    {
        Platform::Task<void> hit = HitEffect();
        hit.Forget();
        if (OnDamageAction)
        {
            // The hook gets the loss as a positive number: from 80 to 50 it receives 30.
            OnDamageAction(previous - current);
        }
    }
    // Dead is excluded because the reaction to Dead itself sets the hit points to 0, which would
    // otherwise turn a dead agent back to Groggy.
    if (State() != NetState::Dead && AgentLife::IsEmptied(previous, current))
    {
        SetState(NetState::Groggy);
    }
    if (Stats() != nullptr)
    {
        const float maxHp = Stats()->GetValue(Data::StatType::MaxHp);
        // Hit points above the maximum are written back: with a maximum of 100, a value of 120
        // becomes 100. If that write brings another change callback, 100 passes the test and
        // nothing more is written.
        if (current > maxHp)
        {
            SetCurrentHp(maxHp);
        }
    }
    UpdateHpUI();
}

bool VTNetworkObjectController::IsTargetOn() const
{
    // The networked state is confirmed before the status table is read from it.
    return gameObject().ActiveInHierarchy() && HasState() && !HasNetworkBuff(Data::BuffType::Stealth);
}

} // namespace Vantrel::Engine
