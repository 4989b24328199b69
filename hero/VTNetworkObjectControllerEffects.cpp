// The agent's status effects, damage and hit points.
#include "hero/VTNetworkObjectController.h"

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
#include <limits>

namespace Vantrel::Engine
{

namespace
{

const Data::BuffData* FindBuff(std::int32_t buffId)
{
    if (const auto* found = Data::DataManager::Instance().Buffs().Find(buffId))
    {
        return found->get();
    }
    return nullptr;
}

bool Lists(const std::vector<Data::BuffType>& types, Data::BuffType type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Stumble and every type outside the known range make a stumble.
bool MakesStumble(Data::BuffType type)
{
    const auto value = static_cast<std::int32_t>(type);
    return type == Data::BuffType::Stumble || value < 0 ||
           value > static_cast<std::int32_t>(Data::BuffType::Blind);
}

} // namespace

const VTNetworkObjectController::StatusEffectEntry*
VTNetworkObjectController::FindLive(std::int32_t buffId) const
{
    for (const StatusEffectEntry& entry : _statusEffects)
    {
        if (entry.first == buffId)
        {
            return &entry;
        }
    }
    return nullptr;
}

StatusEffect::IStatusEffect* VTNetworkObjectController::GetStatusEffect(std::int32_t buffId) const
{
    const StatusEffectEntry* entry = FindLive(buffId);
    return entry != nullptr ? entry->second.get() : nullptr;
}

bool VTNetworkObjectController::HasStatusEffect(std::int32_t buffId) const
{
    return FindLive(buffId) != nullptr;
}

StatusEffect::IStatusEffect* VTNetworkObjectController::GetStatusEffect(Data::BuffType buffType) const
{
    for (const StatusEffectEntry& entry : _statusEffects)
    {
        const Data::BuffData* buff = FindBuff(entry.first);
        if (buff != nullptr && buff->Type == buffType)
        {
            return entry.second.get();
        }
    }
    return nullptr;
}

bool VTNetworkObjectController::HasNetworkBuff(Data::BuffType buffType) const
{
    const std::size_t count = _networkStatusEffects.Count();
    for (std::size_t i = 0; i < count; ++i)
    {
        const Data::BuffData* buff = FindBuff(_networkStatusEffects.KeyAt(i));
        if (buff != nullptr && buff->Type == buffType)
        {
            return true;
        }
    }
    return false;
}

bool VTNetworkObjectController::IsStatusInputBlocked() const
{
    const std::size_t count = _networkStatusEffects.Count();
    for (std::size_t i = 0; i < count; ++i)
    {
        const Data::BuffData* buff = FindBuff(_networkStatusEffects.KeyAt(i));
        if (buff != nullptr && buff->IsBlockInput)
        {
            return true;
        }
    }
    return false;
}

bool VTNetworkObjectController::TryBlockStatusEffect(const Data::BuffData& toBlock,
                                                     std::int32_t& blockedBuffId) const
{
    blockedBuffId = 0;
    for (const StatusEffectEntry& entry : _statusEffects)
    {
        if (entry.second->IsBlockStatusEffect(toBlock))
        {
            blockedBuffId = entry.first;
            return true;
        }
    }
    return false;
}

bool VTNetworkObjectController::TryBlockDamage(std::int32_t& blockedBuffId) const
{
    blockedBuffId = 0;
    for (const StatusEffectEntry& entry : _statusEffects)
    {
        if (entry.second->IsBlockDamage())
        {
            blockedBuffId = entry.first;
            return true;
        }
    }
    return false;
}

void VTNetworkObjectController::ApplyEffects(const std::vector<BuffApplication>& buffs)
{
    ApplyEffects(buffs, PlayerRefType::None(), 0.0f);
}

void VTNetworkObjectController::ApplyEffects(const std::vector<BuffApplication>& buffs,
                                             PlayerRefType attackerRef, float damage)
{
    if (Runner() == nullptr || !HasStateAuthority())
    {
        return;
    }
    ++_statsPushHolds;
    try
    {
        ApplyEffectsHeld(buffs, attackerRef, damage);
    }
    catch (...)
    {
        ReleaseStatsPush();
        throw;
    }
    ReleaseStatsPush();
}

void VTNetworkObjectController::ReleaseStatsPush()
{
    if (--_statsPushHolds == 0 && _statsPushPending)
    {
        _statsPushPending = false;
        UpdateHeroStats();
    }
}

void VTNetworkObjectController::ApplyEffectsHeld(const std::vector<BuffApplication>& buffs,
                                                 PlayerRefType attackerRef, float damage)
{
    Platform::Net::NetworkRunner* runner = Runner();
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
        std::vector<std::int32_t> erased;
        for (const StatusEffectEntry& entry : _statusEffects)
        {
            const Data::BuffData* live = FindBuff(entry.first);
            if (live != nullptr && Lists(live->EraseTypes, buff->Type))
            {
                erased.push_back(entry.first);
            }
        }
        for (std::int32_t id : erased)
        {
            RemoveStatusEffect(id);
        }
        if (MakesStumble(buff->Type) && HasStatusEffect(buff->ID))
        {
            continue;
        }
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
        if (local.Target->TryBlockStatusEffect(*buff, blockedBy))
        {
            blocking.push_back(blockedBy);
            continue;
        }
        local.Target->ApplyStatusEffect(data, std::move(effect));
    }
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
    for (std::size_t i = 0; i < blocking.size(); ++i)
    {
        if (std::find(blocking.begin(), blocking.begin() + static_cast<std::ptrdiff_t>(i), blocking[i]) !=
            blocking.begin() + static_cast<std::ptrdiff_t>(i))
        {
            continue;
        }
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
    const std::int32_t buffId = effect->Data().BuffId;
    RemoveStatusEffect(buffId);
    effect->Activate();
    if (_statusEffects.size() >= StatusEffectCapacity ||
        _networkStatusEffects.Count() >= _networkStatusEffects.GetCapacity())
    {
        Platform::Debug::LogWarning("Agent " + PlayerRef().ToString() + " already holds " +
                                    std::to_string(_statusEffects.size()) + " status effects; buff " +
                                    std::to_string(buffId) + " is refused");
        effect->Deactivate();
        return;
    }
    _statusEffects.emplace_back(buffId, std::move(effect));
    _networkStatusEffects.Set(buffId, NetworkActionData(objectActionData));
    if (OnAddBuffAction)
    {
        OnAddBuffAction(buffId);
    }
    BuffEvent::Trigger(BuffEvent::E::Add, PlayerRef(), buffId);
}

void VTNetworkObjectController::RemoveStatusEffect(std::int32_t buffId)
{
    const auto found =
        std::find_if(_statusEffects.begin(), _statusEffects.end(),
                     [buffId](const StatusEffectEntry& entry) { return entry.first == buffId; });
    if (found == _statusEffects.end())
    {
        return;
    }
    std::unique_ptr<StatusEffect::IStatusEffect> effect = std::move(found->second);
    _statusEffects.erase(found);
    if (HasState())
    {
        _networkStatusEffects.Remove(buffId);
    }
    BuffEvent::Trigger(BuffEvent::E::Remove, PlayerRef(), effect->Data().BuffId);
    effect->Deactivate();
}

void VTNetworkObjectController::RemoveStatusEffect(Data::BuffType buffType)
{
    for (const StatusEffectEntry& entry : _statusEffects)
    {
        const Data::BuffData* buff = FindBuff(entry.first);
        if (buff != nullptr && buff->Type == buffType)
        {
            RemoveStatusEffect(entry.first);
            return;
        }
    }
}

void VTNetworkObjectController::DeactivateAllStatusEffects()
{
    std::vector<StatusEffectEntry> live = std::move(_statusEffects);
    _statusEffects.clear();
    for (StatusEffectEntry& entry : live)
    {
        entry.second->Deactivate();
    }
}

void VTNetworkObjectController::OnStatusEffectsChanged(
    const std::vector<std::pair<std::int32_t, NetworkActionData>>& previous)
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        return;
    }
    _oldStatusEffects = previous;
    const auto shown = [this](std::int32_t id)
    {
        return std::find_if(_oldStatusEffectObjects.begin(), _oldStatusEffectObjects.end(),
                            [id](const auto& entry) { return entry.first == id; });
    };
    const auto wasThere = [this](std::int32_t id)
    {
        return std::any_of(_oldStatusEffects.begin(), _oldStatusEffects.end(),
                           [id](const auto& entry) { return entry.first == id; });
    };
    const std::size_t count = _networkStatusEffects.Count();
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::int32_t id = _networkStatusEffects.KeyAt(i);
        if (!wasThere(id) && shown(id) == _oldStatusEffectObjects.end())
        {
            _oldStatusEffectObjects.emplace_back(id, _networkStatusEffects.ValueAt(i).ActiveEffect(*runner));
        }
    }
    for (const auto& [id, data] : _oldStatusEffects)
    {
        if (_networkStatusEffects.ContainsKey(id))
        {
            continue;
        }
        if (const auto entry = shown(id); entry != _oldStatusEffectObjects.end())
        {
            data.DeActiveObject(entry->second, *runner);
            _oldStatusEffectObjects.erase(entry);
        }
    }
}

void VTNetworkObjectController::HideAllStatusEffectObjects()
{
    for (const auto& [id, object] : _oldStatusEffectObjects)
    {
        if (object != nullptr)
        {
            object->SetActive(false);
        }
    }
    _oldStatusEffectObjects.clear();
    _oldStatusEffects.clear();
}

void VTNetworkObjectController::ApplyDamage(PlayerRefType attackerRef, float damage, bool showText)
{
    (void)showText;
    SetCurrentHp(std::max(CurrentHp() - damage, 0.0f));
    _lastAttacker = attackerRef;
}

void VTNetworkObjectController::OnCurrentHpChanged(const float& previous)
{
    const float current = CurrentHp();
    if (previous > 0.0f && previous - current > 0.1f)
    {
        Platform::Task<void> hit = HitEffect();
        hit.Forget();
        if (OnDamageAction)
        {
            OnDamageAction(previous - current);
        }
    }
    if (previous > 0.0f && State() != NetState::Dead && current <= std::numeric_limits<float>::denorm_min())
    {
        SetState(NetState::Groggy);
    }
    if (Stats() != nullptr)
    {
        const float maxHp = Stats()->GetValue(Data::StatType::MaxHp);
        if (current > maxHp)
        {
            SetCurrentHp(maxHp);
        }
    }
    UpdateHpUI();
}

bool VTNetworkObjectController::IsTargetOn() const
{
    return gameObject().ActiveInHierarchy() && HasState() && !HasNetworkBuff(Data::BuffType::Stealth);
}

} // namespace Vantrel::Engine
