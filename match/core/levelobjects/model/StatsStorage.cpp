/*
 * Combines base stats with buff and direct changes and pushes the result to the owning agent.
 * Every edit of the changes rebuilds or clears _buffSums, which the read methods use, so that map
 * must never be edited alone. Buffs arrive through AddBuff and RemoveBuff or through OnEvent; both
 * ways share StoreBuff and DropBuff, which report whether a push is needed. InitializeStats must
 * run before events or pushes have any effect, as the owner is found through the object it keeps.
 */
#include "match/core/levelobjects/model/StatsStorage.h"

#include "data/tables/BuffData.h"
#include "data/tables/BuffStatData.h"
#include "data/tables/DataManager.h"
#include "match/core/levelobjects/model/IStatsOwner.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/skills/BuffEvent.h"
#include "platform/toolkit/EventBus.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine
{

namespace
{
// Three decimals, ties to the even neighbour (the default rounding mode), scaled in double.
float RoundToThreeDecimals(double value)
{
    // For example, 0.0625 becomes 62.5 and rounds to the even 62, giving 0.062, while 0.1875
    // becomes 187.5 and gives 0.188.
    return static_cast<float>(std::nearbyint(value * 1000.0) / 1000.0);
}
} // namespace

StatsStorage::~StatsStorage()
{
    // Keeps the event bus from calling a storage that no longer exists.
    Platform::EventBus::Unregister<BuffEvent>(*this);
}

float StatsStorage::GetValue(StatType stat, float defaultValue) const
{
    if (!HasStat(stat))
    {
        return defaultValue;
    }
    const float sum = GetBaseValue(stat) + GetBuffValue(stat);
    return RoundToThreeDecimals(static_cast<double>(sum));
}

float StatsStorage::GetBaseValue(StatType stat) const
{
    const auto it = _baseStats.find(stat);
    return it == _baseStats.end() ? 0.0f : it->second;
}

float StatsStorage::GetBuffValue(StatType stat) const
{
    const auto it = _buffSums.find(stat);
    return it == _buffSums.end() ? 0.0f : it->second;
}

bool StatsStorage::HasStat(StatType stat) const
{
    return _baseStats.contains(stat) || _buffSums.contains(stat);
}

void StatsStorage::SumBuffChanges()
{
    // Summed in buff-id order, then in each buff's own order, so a stat reads the same however often it is
    // read.
    _buffSums = _directChanges;
    // Rebuilding from the direct changes, instead of subtracting a dropped buff, leaves no
    // rounding remainder. With a direct change of 1 and buffs of 0.5 and 0.25 the sum is 1.75;
    // dropping the first gives exactly 1.25.
    for (const auto& [buffId, changes] : _buffs)
    {
        for (const StatChange& change : changes)
        {
            _buffSums[change.stat] += change.value;
        }
    }
}

void StatsStorage::SetValue(StatType stat, float value)
{
    _baseStats[stat] = value;
}

void StatsStorage::SetValue(StatType stat, float value, float min, float max)
{
    // With bounds 0 and 10, a value of 12 is stored as 10.
    _baseStats[stat] = std::max(min, std::min(value, max));
}

void StatsStorage::InitializeStats(int dataId, VTObject* obj, int level)
{
    _dataId = dataId;
    _level = level;
    _object = obj;
    Platform::EventBus::Register<BuffEvent>(*this);
}

bool StatsStorage::AddBuff(int buffId)
{
    bool statsChanged = false;
    if (!StoreBuff(buffId, statsChanged))
    {
        return false;
    }
    if (statsChanged)
    {
        UpdateStats();
    }
    return true;
}

bool StatsStorage::RemoveBuff(int buffId)
{
    bool statsChanged = false;
    if (!DropBuff(buffId, statsChanged))
    {
        return false;
    }
    if (statsChanged)
    {
        UpdateStats();
    }
    return true;
}

bool StatsStorage::StoreBuff(int buffId, bool& statsChanged)
{
    statsChanged = false;
    const Data::DataStore& store = Data::DataManager::Instance();
    const auto* buff = store.Buffs().Find(buffId);
    // A table entry can exist and still hold no row, hence the two checks.
    if (buff == nullptr || !*buff)
    {
        return false;
    }
    std::vector<StatChange> changes;
    for (const std::int32_t statId : (*buff)->BuffStatIDs)
    {
        const auto* row = store.BuffStats().Find(statId);
        // A stat id without a row is skipped, and the buff keeps its remaining changes.
        if (row != nullptr && *row)
        {
            changes.push_back({(*row)->Type, (*row)->Value});
        }
    }
    // One list is kept per buff id, so adding the same buff twice does not stack, and a single
    // removal ends it.
    std::vector<StatChange>& stored = _buffs[buffId];
    // Must be worked out before the move below, which empties `changes` and overwrites the old
    // list.
    statsChanged = !changes.empty() || !stored.empty();
    stored = std::move(changes);
    if (statsChanged)
    {
        SumBuffChanges();
    }
    return true;
}

bool StatsStorage::DropBuff(int buffId, bool& statsChanged)
{
    statsChanged = false;
    const auto found = _buffs.find(buffId);
    if (found == _buffs.end())
    {
        return false;
    }
    // Read before the erase, which invalidates `found`.
    statsChanged = !found->second.empty();
    _buffs.erase(found);
    if (statsChanged)
    {
        SumBuffChanges();
    }
    return true;
}

void StatsStorage::AddBuffStat(StatType stat, float value)
{
    _directChanges[stat] += value;
    SumBuffChanges();
}

void StatsStorage::RemoveBuffStat(StatType stat, float value)
{
    // The entry stays even when it returns to 0, so HasStat remains true and GetValue no longer
    // falls back to its default.
    _directChanges[stat] -= value;
    SumBuffChanges();
}

void StatsStorage::ClearBuffStats()
{
    _buffs.clear();
    _directChanges.clear();
    _buffSums.clear();
    UpdateStats();
}

void StatsStorage::UpdateStats()
{
    if (IStatsOwner* owner = Owner())
    {
        owner->UpdateHeroStats();
    }
}

void StatsStorage::OnEvent(const BuffEvent& event)
{
    VTObject* object = _object.Get();
    if (object == nullptr || event.PlayerRef != object->PlayerRef())
    {
        return;
    }
    // A Remove for a buff not held here is dropped early, before the search for the owner.
    const bool acts = event.EventType == BuffEvent::E::Add ||
                      (event.EventType == BuffEvent::E::Remove && _buffs.contains(event.BuffId));
    if (!acts)
    {
        return;
    }
    IStatsOwner* owner = Owner();
    if (owner == nullptr || !owner->IsStatsAuthority())
    {
        return;
    }
    // The owner is already at hand, so the push goes straight to it.
    bool statsChanged = false;
    if (event.EventType == BuffEvent::E::Add)
    {
        StoreBuff(event.BuffId, statsChanged);
    }
    else
    {
        DropBuff(event.BuffId, statsChanged);
    }
    if (statsChanged)
    {
        owner->UpdateHeroStats();
    }
}

IStatsOwner* StatsStorage::Owner() const
{
    VTObject* object = _object.Get();
    // Searched anew on each call, so the result follows the object's current parents.
    return object == nullptr ? nullptr : object->GetComponentInParent<IStatsOwner>(true);
}

} // namespace Vantrel::Engine
