/*
 * Keeps base stats and the changes of each active buff apart and adds them up on reading, so
 * removing a buff needs no arithmetic to undo it. InitializeStats ties the storage to an object
 * and subscribes it to buff events, which then add or remove buffs. Each buff change ends by
 * telling the owner to refresh, while SetValue changes a base value without telling anyone.
 */
#include "levelobjects/model/StatsStorage.h"

#include "data/tables/DataManager.h"
#include "levelobjects/model/IStatsOwner.h"
#include "levelobjects/model/VTObject.h"
#include "platform/toolkit/EventBus.h"
#include "skills/BuffEvent.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine
{

namespace
{
// Three decimals, ties to the even neighbour (the default rounding mode), scaled in double.
float RoundToThreeDecimals(double value)
{
    // For example, 0.0625 scales to 62.5, which goes to the even 62 and gives 0.062.
    return static_cast<float>(std::nearbyint(value * 1000.0) / 1000.0);
}
} // namespace

StatsStorage::~StatsStorage()
{
    Platform::EventBus::Unregister<BuffEvent>(*this);
}

float StatsStorage::GetValue(StatType stat, float defaultValue) const
{
    // The default applies only when neither a base value nor a buff has the stat. With a default
    // of 5 and just a buff of 1.5, the result is 1.5.
    if (!HasStat(stat))
    {
        return defaultValue;
    }
    return RoundToThreeDecimals(static_cast<double>(GetBaseValue(stat)) +
                                static_cast<double>(GetBuffValue(stat)));
}

float StatsStorage::GetBaseValue(StatType stat) const
{
    const auto it = _baseStats.find(stat);
    return it == _baseStats.end() ? 0.0f : it->second;
}

float StatsStorage::GetBuffValue(StatType stat) const
{
    double sum = 0.0;
    for (const auto& [buffId, changes] : _buffs)
    {
        for (const StatChange& change : changes)
        {
            if (change.stat == stat)
            {
                sum += change.value;
            }
        }
    }
    return static_cast<float>(sum);
}

bool StatsStorage::HasStat(StatType stat) const
{
    if (_baseStats.contains(stat))
    {
        return true;
    }
    return std::any_of(_buffs.begin(), _buffs.end(),
                       [stat](const auto& entry)
                       {
                           return std::any_of(entry.second.begin(), entry.second.end(),
                                              [stat](const StatChange& change)
                                              { return change.stat == stat; });
                       });
}

void StatsStorage::SetValue(StatType stat, float value)
{
    _baseStats[stat] = value;
}

void StatsStorage::SetValue(StatType stat, float value, float min, float max)
{
    // The lower bound is applied last, so it wins if the bounds cross: min 5 and max 3 give 5.
    _baseStats[stat] = std::max(min, std::min(value, max));
}

void StatsStorage::InitializeStats(int dataId, VTObject* obj, int level)
{
    _dataId = dataId;
    _level = level;
    _object = obj;
    // Subscribes last, when the object that OnEvent filters by is already set.
    Platform::EventBus::Register<BuffEvent>(*this);
}

bool StatsStorage::AddBuff(int buffId)
{
    const Data::DataStore& store = Data::DataManager::Instance();
    const auto* buff = store.Buffs().Find(buffId);
    if (buff == nullptr || !*buff)
    {
        return false;
    }
    std::vector<StatChange> changes;
    for (const std::int32_t statId : (*buff)->BuffStatIDs)
    {
        const auto* row = store.BuffStats().Find(statId);
        // Missing stat rows are skipped, yet the buff is stored even with no changes left, so
        // RemoveBuff still finds it.
        if (row != nullptr && *row)
        {
            changes.push_back({(*row)->Type, (*row)->Value});
        }
    }
    // Buffs do not stack: adding a +5 buff twice still gives +5, and one removal ends it.
    _buffs[buffId] = std::move(changes);
    UpdateStats();
    return true;
}

bool StatsStorage::RemoveBuff(int buffId)
{
    if (_buffs.erase(buffId) == 0)
    {
        return false;
    }
    UpdateStats();
    return true;
}

void StatsStorage::ClearBuffStats()
{
    _buffs.clear();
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
    // The bus is shared, so events for other players arrive here too.
    if (object == nullptr || event.PlayerRef != object->PlayerRef())
    {
        return;
    }
    const IStatsOwner* owner = Owner();
    // Only this event path checks authority; direct calls to AddBuff and RemoveBuff do not.
    if (owner == nullptr || !owner->IsStatsAuthority())
    {
        return;
    }
    switch (event.EventType)
    {
    case BuffEvent::E::Add:
        AddBuff(event.BuffId);
        break;
    case BuffEvent::E::Remove:
        RemoveBuff(event.BuffId);
        break;
    default:
        break;
    }
}

IStatsOwner* StatsStorage::Owner() const
{
    // Looked up on every call, so a change of parent needs no update here.
    VTObject* object = _object.Get();
    return object == nullptr ? nullptr : object->GetComponentInParent<IStatsOwner>(true);
}

} // namespace Vantrel::Engine
