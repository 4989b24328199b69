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
    return std::max<std::size_t>(65536, 8 * _objects);
}

NrbfIndexEntry& NrbfObjectTable::MakeSlot(ObjectId id)
{
    const std::uint64_t at =
        id < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(id)) : static_cast<std::uint64_t>(id);
    if (!_sparse.empty())
    {
        auto it = _sparse.find(id);
        if (it != _sparse.end())
        {
            return it->second;
        }
    }
    auto& dense = id < 0 ? _negative : _positive;
    if (at < dense.size())
    {
        return dense[at];
    }
    if (at < DenseLimit())
    {
        // Grows to the id, at least doubling, within the room reserved first where it suffices.
        const std::size_t wanted = static_cast<std::size_t>(at) + 1;
        std::size_t size = std::max(wanted, dense.size() * 2);
        if (wanted <= dense.capacity())
        {
            size = std::min(dense.capacity(), std::max(size, wanted));
        }
        dense.resize(size);
        return dense[at];
    }
    return _sparse[id];
}

bool NrbfObjectTable::Claim(ObjectId id)
{
    NrbfIndexEntry& slot = MakeSlot(id);
    if (slot.IsObject())
    {
        return false;
    }
    // A placeholder until Set: an object whose record is still being read.
    slot = NrbfIndexEntry{0, 0, NrbfIndexEntry::String};
    ++_objects;
    return true;
}

void NrbfObjectTable::Want(ObjectId id, std::size_t offset)
{
    NrbfIndexEntry& slot = MakeSlot(id);
    if (slot.Kind == NrbfIndexEntry::Empty)
    {
        slot = NrbfIndexEntry{static_cast<std::uint32_t>(offset), 0, NrbfIndexEntry::Wanted};
    }
}

void NrbfObjectTable::Set(ObjectId id, const NrbfIndexEntry& entry)
{
    MakeSlot(id) = entry;
}

std::optional<std::pair<ObjectId, std::size_t>> NrbfObjectTable::FirstWanted() const
{
    std::optional<std::pair<ObjectId, std::size_t>> first;
    const auto consider = [&first](ObjectId id, const NrbfIndexEntry& entry)
    {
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
