/*
 * Keeps status effects in two places: an owning list of live effect objects and a networked table
 * keyed by buff id. Record adds to both and Take removes from both, while queries by type look the
 * id up in the buff data, as neither place stores the type. OnTableChanged compares the table with
 * its earlier entries to show and hide scene objects, so it needs no live effects. The two places
 * can differ in size, because DeactivateAll empties just the list.
 */
#include "hero/controller/AgentStatusEffects.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"

#include <algorithm>

namespace Vantrel::Engine
{

namespace
{

// Gives null for an id with no row in the buff table; the callers here then pass over that entry.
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

} // namespace

const AgentStatusEffects::Entry* AgentStatusEffects::FindLive(std::int32_t buffId) const
{
    for (const Entry& entry : _live)
    {
        if (entry.first == buffId)
        {
            return &entry;
        }
    }
    return nullptr;
}

StatusEffect::IStatusEffect* AgentStatusEffects::Get(std::int32_t buffId) const
{
    const Entry* entry = FindLive(buffId);
    return entry != nullptr ? entry->second.get() : nullptr;
}

bool AgentStatusEffects::HasStatusEffect(std::int32_t buffId) const
{
    return FindLive(buffId) != nullptr;
}

StatusEffect::IStatusEffect* AgentStatusEffects::Get(Data::BuffType buffType) const
{
    for (const Entry& entry : _live)
    {
        const Data::BuffData* buff = FindBuff(entry.first);
        if (buff != nullptr && buff->Type == buffType)
        {
            return entry.second.get();
        }
    }
    return nullptr;
}

// Gives the id instead of the effect, so that the caller can hand it on to Take.
std::optional<std::int32_t> AgentStatusEffects::FirstOfType(Data::BuffType buffType) const
{
    for (const Entry& entry : _live)
    {
        const Data::BuffData* buff = FindBuff(entry.first);
        if (buff != nullptr && buff->Type == buffType)
        {
            return entry.first;
        }
    }
    return std::nullopt;
}

std::vector<std::int32_t> AgentStatusEffects::ErasedBy(Data::BuffType buffType) const
{
    std::vector<std::int32_t> erased;
    for (const Entry& entry : _live)
    {
        const Data::BuffData* live = FindBuff(entry.first);
        // The direction matters: it is the live buff's own erase list that must name the type, not
        // the other way round.
        if (live != nullptr && Lists(live->EraseTypes, buffType))
        {
            // Ids are collected and nothing is removed here, so a caller can Take each one without
            // changing the list during this walk.
            erased.push_back(entry.first);
        }
    }
    return erased;
}

bool AgentStatusEffects::TryBlockStatusEffect(const Data::BuffData& toBlock,
                                              std::int32_t& blockedBuffId) const
{
    // Cleared before the search, so that a caller's old value does not survive when nothing
    // blocks. With several blockers, the one applied first is reported.
    blockedBuffId = 0;
    for (const Entry& entry : _live)
    {
        if (entry.second->IsBlockStatusEffect(toBlock))
        {
            blockedBuffId = entry.first;
            return true;
        }
    }
    return false;
}

bool AgentStatusEffects::TryBlockDamage(std::int32_t& blockedBuffId) const
{
    blockedBuffId = 0;
    for (const Entry& entry : _live)
    {
        if (entry.second->IsBlockDamage())
        {
            blockedBuffId = entry.first;
            return true;
        }
    }
    return false;
}

bool AgentStatusEffects::Full() const
{
    // Both sizes count, since either can be the larger: after DeactivateAll the list is empty
    // while the table may still hold 7 entries, and a new effect would have no place there.
    return _live.size() >= Capacity || _table.Count() >= _table.GetCapacity();
}

void AgentStatusEffects::Record(const ObjectActionData& objectActionData,
                                std::unique_ptr<StatusEffect::IStatusEffect> effect)
{
    // Read before the move below, after which `effect` is null and its data can no longer be
    // reached.
    const std::int32_t buffId = effect->Data().BuffId;
    _live.emplace_back(buffId, std::move(effect));
    _table.Set(buffId, NetworkActionData(objectActionData));
}

std::unique_ptr<StatusEffect::IStatusEffect> AgentStatusEffects::Take(std::int32_t buffId)
{
    const auto found = std::find_if(_live.begin(), _live.end(),
                                    [buffId](const Entry& entry) { return entry.first == buffId; });
    if (found == _live.end())
    {
        return nullptr;
    }
    // Ownership leaves the entry before the erase, which would otherwise destroy the effect the
    // caller still has to deactivate.
    std::unique_ptr<StatusEffect::IStatusEffect> effect = std::move(found->second);
    _live.erase(found);
    // Without networked state the table is left alone, but the live effect is still handed out.
    if (_owner.HasState())
    {
        _table.Remove(buffId);
    }
    return effect;
}

void AgentStatusEffects::DeactivateAll()
{
    // The list is emptied before any effect is deactivated, so a Deactivate that calls back into
    // this object finds no live effects and cannot disturb the loop. The effects are destroyed
    // when `live` goes out of scope.
    std::vector<Entry> live = std::move(_live);
    _live.clear();
    for (Entry& entry : live)
    {
        entry.second->Deactivate();
    }
}

bool AgentStatusEffects::HasNetworkBuff(Data::BuffType buffType) const
{
    // Reads the table and not the live list, so the answer also holds on peers where no effect
    // object was created.
    const std::size_t count = _table.Count();
    for (std::size_t i = 0; i < count; ++i)
    {
        const Data::BuffData* buff = FindBuff(_table.KeyAt(i));
        if (buff != nullptr && buff->Type == buffType)
        {
            return true;
        }
    }
    return false;
}

bool AgentStatusEffects::IsInputBlocked() const
{
    const std::size_t count = _table.Count();
    for (std::size_t i = 0; i < count; ++i)
    {
        const Data::BuffData* buff = FindBuff(_table.KeyAt(i));
        if (buff != nullptr && buff->IsBlockInput)
        {
            return true;
        }
    }
    return false;
}

void AgentStatusEffects::OnTableChanged(const TableEntries& previous)
{
    Platform::Net::NetworkRunner* runner = _owner.Runner();
    if (runner == nullptr)
    {
        return;
    }
    _previousEntries = previous;
    const auto shown = [this](std::int32_t id)
    {
        // Searched anew for each id, because adding to or erasing from the vector invalidates
        // iterators kept from earlier.
        return std::find_if(_shownObjects.begin(), _shownObjects.end(),
                            [id](const auto& entry) { return entry.first == id; });
    };
    const auto wasThere = [this](std::int32_t id)
    {
        return std::any_of(_previousEntries.begin(), _previousEntries.end(),
                           [id](const auto& entry) { return entry.first == id; });
    };
    const std::size_t count = _table.Count();
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::int32_t id = _table.KeyAt(i);
        // Only the id is compared. With 3 and 5 before and 5 and 8 now, 8 is shown, 3 is hidden
        // further down and 5 keeps its object, even if its value changed.
        if (!wasThere(id) && shown(id) == _shownObjects.end())
        {
            _shownObjects.emplace_back(id, _table.ValueAt(i).ActiveEffect(*runner));
        }
    }
    for (const auto& [id, data] : _previousEntries)
    {
        if (_table.ContainsKey(id))
        {
            continue;
        }
        if (const auto entry = shown(id); entry != _shownObjects.end())
        {
            // The data comes from the earlier entries, as the table no longer has a value for this
            // id.
            data.DeActiveObject(entry->second, *runner);
            _shownObjects.erase(entry);
        }
    }
}

void AgentStatusEffects::HideAllObjects()
{
    for (const auto& [id, object] : _shownObjects)
    {
        // An entry can hold null, since the result of ActiveEffect is stored unchecked.
        if (object != nullptr)
        {
            object->SetActive(false);
        }
    }
    _shownObjects.clear();
    _previousEntries.clear();
}

} // namespace Vantrel::Engine
