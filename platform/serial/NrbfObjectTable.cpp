/*
 * Handles the id lookups that the inline paths in the header pass on: growing the two arrays,
 * falling back to the hash map, and finding the earliest reference still without an object. Claim
 * and Want reach MakeSlotElsewhere when the id lies past its array or the map holds anything, and
 * Find reaches FindElsewhere when its array shows no object.
 */
#include "platform/serial/NrbfObjectTable.h"

#include <algorithm>
#include <cstdint>

namespace Vantrel::Platform::Serial
{

void NrbfObjectTable::Reserve(std::size_t positive, std::size_t negative)
{
    _positive.reserve(std::min(positive, DenseLimit()));
    _negative.reserve(std::min(negative, DenseLimit()));
}

std::size_t NrbfObjectTable::DenseLimit() const
{
    // The limit rises with the objects claimed: it is 65536 up to 8192 objects, and 80000 at
    // 10000.
    return std::max<std::size_t>(65536, 8 * _objects);
}

// An id stays where it was first placed: in the arrays, or in the map when it lay beyond them then.
NrbfIndexEntry& NrbfObjectTable::MakeSlotElsewhere(ObjectId id)
{
    // The map comes first, because an id put there under a lower limit may by now lie within a
    // grown array.
    if (!_sparse.empty())
    {
        auto it = _sparse.find(id);
        if (it != _sparse.end())
        {
            return it->second;
        }
    }
    const std::uint64_t at = Magnitude(id);
    auto& dense = id < 0 ? _negative : _positive;
    if (at < dense.size())
    {
        return dense[at];
    }
    if (at < DenseLimit())
    {
        // Grows to the id, at least doubling, but within the room reserved first while that suffices.
        const std::size_t wanted = static_cast<std::size_t>(at) + 1;
        // With 100 slots, id 150 asks for 200; a capacity of 180 cuts that to 180 and avoids a
        // reallocation.
        std::size_t size = std::max(wanted, dense.size() * 2);
        if (wanted <= dense.capacity())
        {
            size = std::min(dense.capacity(), size);
        }
        dense.resize(size);
        return dense[at];
    }
    return _sparse[id];
}

const NrbfIndexEntry* NrbfObjectTable::FindElsewhere(ObjectId id) const
{
    const std::uint64_t at = Magnitude(id);
    const auto& dense = id < 0 ? _negative : _positive;
    // An Empty slot settles nothing, since the map may hold the id.
    if (at < dense.size() && dense[at].Kind != NrbfIndexEntry::Empty)
    {
        return dense[at].IsObject() ? &dense[at] : nullptr;
    }
    if (_sparse.empty())
    {
        return nullptr;
    }
    auto it = _sparse.find(id);
    return it != _sparse.end() && it->second.IsObject() ? &it->second : nullptr;
}

std::optional<std::pair<ObjectId, std::size_t>> NrbfObjectTable::FirstWanted() const
{
    std::optional<std::pair<ObjectId, std::size_t>> first;
    if (_wanted == 0)
    {
        return first;
    }
    const auto consider = [&first](ObjectId id, const NrbfIndexEntry& entry)
    {
        // The smallest Begin wins, so the map's order does not matter.
        if (entry.Kind == NrbfIndexEntry::Wanted && (!first || entry.Begin < first->second))
        {
            first = std::pair<ObjectId, std::size_t>(id, entry.Begin);
        }
    };
    for (std::size_t i = 1; i < _positive.size(); ++i)
    {
        consider(static_cast<ObjectId>(i), _positive[i]);
    }
    for (std::size_t i = 1; i < _negative.size(); ++i)
    {
        consider(static_cast<ObjectId>(-static_cast<std::int64_t>(i)), _negative[i]);
    }
    for (const auto& [id, entry] : _sparse)
    {
        consider(id, entry);
    }
    return first;
}

} // namespace Vantrel::Platform::Serial
