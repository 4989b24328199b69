#pragma once

#include "platform/serial/NrbfIndexEntry.h"
#include "platform/serial/ObjectId.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel::Platform::Serial
{

// Object ids of a stream mapped to where their objects lie. The dense ids streams use (counting up from 1,
// and down from -1 for values written in place) index two arrays; ids far beyond the count of objects go to
// a hash map, so a stream's chosen ids cannot make the arrays grow beyond a few times the number of objects.
// An id may also be marked as wanted (referred to before its object came), so that the references still
// missing at the end are found without keeping a list of every reference.
class NrbfObjectTable
{
public:
    // Room for ids up to about this magnitude, of either sign, without growing.
    void Reserve(std::size_t positive, std::size_t negative);

    // Takes the id for an object and returns its place, to be filled in before the table is used again;
    // null when an object already holds the id.
    NrbfIndexEntry* Claim(ObjectId id)
    {
        NrbfIndexEntry& slot = MakeSlot(id);
        if (slot.IsObject())
        {
            return nullptr;
        }
        if (slot.Kind == NrbfIndexEntry::Wanted)
        {
            --_wanted;
        }
        slot.Kind = NrbfIndexEntry::String;
        ++_objects;
        return &slot;
    }

    // Marks the id as wanted from the reference at the offset, unless an object or an earlier reference
    // already holds it.
    void Want(ObjectId id, std::size_t offset)
    {
        NrbfIndexEntry& slot = MakeSlot(id);
        if (slot.Kind == NrbfIndexEntry::Empty)
        {
            slot = NrbfIndexEntry{static_cast<std::uint32_t>(offset), NrbfIndexEntry::Wanted};
            ++_wanted;
        }
    }

    // The object of the id, or null (for ids that are free or only wanted).
    const NrbfIndexEntry* Find(ObjectId id) const
    {
        const auto& dense = id > 0 ? _positive : _negative;
        const std::size_t at = Magnitude(id);
        if (at < dense.size() && dense[at].IsObject())
        {
            return &dense[at];
        }
        return FindElsewhere(id);
    }
    bool Contains(ObjectId id) const { return Find(id) != nullptr; }
    std::size_t ObjectCount() const { return _objects; }
    // The wanted id whose first reference came first, if any is still wanted.
    std::optional<std::pair<ObjectId, std::size_t>> FirstWanted() const;

private:
    static std::size_t Magnitude(ObjectId id)
    {
        return id < 0 ? static_cast<std::size_t>(-static_cast<std::int64_t>(id))
                      : static_cast<std::size_t>(id);
    }
    NrbfIndexEntry& MakeSlot(ObjectId id)
    {
        auto& dense = id > 0 ? _positive : _negative;
        const std::size_t at = Magnitude(id);
        if (at < dense.size() && _sparse.empty())
        {
            return dense[at];
        }
        return MakeSlotElsewhere(id);
    }
    NrbfIndexEntry& MakeSlotElsewhere(ObjectId id);
    const NrbfIndexEntry* FindElsewhere(ObjectId id) const;
    std::size_t DenseLimit() const;

    std::vector<NrbfIndexEntry> _positive;
    std::vector<NrbfIndexEntry> _negative;
    std::unordered_map<ObjectId, NrbfIndexEntry> _sparse;
    std::size_t _objects = 0;
    std::size_t _wanted = 0;
};

} // namespace Vantrel::Platform::Serial
