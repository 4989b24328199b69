#pragma once

#include "data/tables/StatType.h"
#include "platform/engine/Ref.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/EventListener.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vantrel::Engine
{

struct BuffEvent;
class IStatsOwner;
class VTObject;

// The stats of one player's object: a base value per stat and the stat changes of the buffs that currently
// act on it. A stat reads as its base plus the sum of its buff changes, summed in single precision and
// rounded in double precision to 3 decimals (half to even).
//
// Once initialised with its object the storage listens to buff events: on the peer that owns the object's
// state, an Add for the object's player adds the buff's stat changes and a Remove takes them away again;
// every change is pushed into the owning agent (IStatsOwner, found above the object). Kinds of storage fill
// their base stats in InitializeStats.
class StatsStorage : public Platform::EventListener<BuffEvent>
{
public:
    using StatType = Data::StatType;

    StatsStorage() = default;
    ~StatsStorage() override;
    StatsStorage(const StatsStorage&) = delete;
    StatsStorage& operator=(const StatsStorage&) = delete;

    // Base plus buff changes, rounded to 3 decimals; `defaultValue` when the stat has neither a base value
    // nor a buff change.
    float GetValue(StatType stat, float defaultValue = 0.0f) const;
    // The base value alone (0 when unset).
    float GetBaseValue(StatType stat) const;
    // The summed buff changes alone (0 when none).
    float GetBuffValue(StatType stat) const;
    bool HasStat(StatType stat) const;

    // Sets a base stat.
    void SetValue(StatType stat, float value);
    // Sets a base stat limited to [min, max] (min wins when the bounds cross).
    void SetValue(StatType stat, float value, float min, float max);

    // Starts listening to buff events and keeps the object; kinds of storage then fill their base stats.
    virtual void InitializeStats(int dataId, VTObject* obj, int level);

    // Adds (or replaces) the stat changes of a buff from the buff tables and pushes the stats; false for a
    // buff id without a row. A buff that neither brings nor replaces a stat change is only recorded: with no
    // stat changed there is nothing to push.
    bool AddBuff(int buffId);
    // Takes a buff's stat changes away and pushes the stats (only when it had any); false when the buff did
    // not act on the stats.
    bool RemoveBuff(int buffId);
    bool HasBuff(int buffId) const { return _buffs.contains(buffId); }
    // A stat change of its own, outside any buff (an item's or a skill's), added to or taken from the buff
    // value of the stat; the caller pushes the stats when it is done.
    void AddBuffStat(StatType stat, float value);
    void RemoveBuffStat(StatType stat, float value);
    // Empties the buff changes (those made outside buffs too) and pushes the stats.
    void ClearBuffStats();
    // Pushes the stats into the owning agent (nothing without one).
    void UpdateStats();

    VTObject* Object() const { return _object.Get(); }
    int DataId() const { return _dataId; }
    int Level() const { return _level; }

    void OnEvent(const BuffEvent& event) override;

protected:
    // The agent the stats are pushed into; by default the IStatsOwner above the object.
    virtual IStatsOwner* Owner() const;

private:
    // Store or drop a buff's stat changes without pushing; `statsChanged` tells whether any stat moved.
    bool StoreBuff(int buffId, bool& statsChanged);
    bool DropBuff(int buffId, bool& statsChanged);
    void SumBuffChanges();

    struct StatChange
    {
        StatType stat;
        float value;
    };

    std::map<StatType, float> _baseStats;
    // Buff id to the stat changes it brings.
    std::map<std::int32_t, std::vector<StatChange>> _buffs;
    // The stat changes made outside buffs.
    std::map<StatType, float> _directChanges;
    // Per stat, the sum of the buff changes above, refreshed whenever they change.
    std::map<StatType, float> _buffSums;
    Platform::Ref<VTObject> _object;
    int _dataId = 0;
    int _level = 0;
};

} // namespace Vantrel::Engine
