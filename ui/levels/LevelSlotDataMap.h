#pragma once

#include "ui/levels/LevelSlotData.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace commons
{
class MapEntry;
} // namespace commons

namespace Vantrel::UI
{

// Records by level key (creator id, map name, compared exactly) in the order they were added; the first
// record of a key wins. Backend entries are converted here: an entry whose mode is no mode name (ignoring
// case), or whose creator id or map name could not stand in a path, gives no record and is logged.
class LevelSlotDataMap
{
public:
    using Key = std::pair<std::string, std::string>;

    // False when the key is held already or the entry is skipped.
    bool Add(const commons::MapEntry& entry);
    // False when the record's key is held already.
    bool Add(std::shared_ptr<LevelSlotData> record);
    bool Contains(const Key& key) const { return _keys.contains(key); }
    const std::vector<std::shared_ptr<LevelSlotData>>& Records() const { return _records; }
    std::vector<std::shared_ptr<LevelSlotData>> TakeRecords() { return std::move(_records); }

    // The record of the entry, or null when skipped.
    static std::shared_ptr<LevelSlotData> Convert(const commons::MapEntry& entry);
    static Key KeyOf(const LevelSlotData& record) { return {record.CreatorId, record.MapName}; }

private:
    std::set<Key> _keys;
    std::vector<std::shared_ptr<LevelSlotData>> _records;
};

} // namespace Vantrel::UI
