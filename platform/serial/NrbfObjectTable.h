#pragma once

#include "platform/serial/NrbfIndexEntry.h"
#include "platform/serial/ObjectId.h"

#include <cstddef>
#include <optional>
#include <unordered_map>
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
    // Room for about this many positive and in-place ids without growing.
    void Reserve(std::size_t positive, std::size_t negative);

    // Takes the id for an object; false when an object already holds it.
    bool Claim(ObjectId id);
    // Marks the id as wanted from the reference at the offset, unless an object or an earlier reference
    // already holds it.
    void Want(ObjectId id, std::size_t offset);
    // Fills in a claimed object's place.
    void Set(ObjectId id, const NrbfIndexEntry& entry);

    // The object of the id, or null (for ids that are free or only wanted).
    const NrbfIndexEntry* Find(ObjectId id) const
    {
        const NrbfIndexEntry* entry = Slot(id);
        return entry != nullptr && entry->IsObject() ? entry : nullptr;
    }
    bool Contains(ObjectId id) const { return Find(id) != nullptr; }
    std::size_t ObjectCount() const { return _objects; }
    // The wanted id whose first reference came first, if any is still wanted.
    std::optional<std::pair<ObjectId, std::size_t>> FirstWanted() const;

private:
    std::size_t DenseLimit() const;
    // An id stays where it was first placed: in the arrays, or in the map when it lay beyond them then.
    const NrbfIndexEntry* Slot(ObjectId id) const
    {
        const NrbfIndexEntry* dense = nullptr;
        if (id > 0)
        {
            const auto at = static_cast<std::size_t>(id);
            dense = at < _positive.size() ? &_positive[at] : nullptr;
        }
        else
        {
            const auto at = static_cast<std::size_t>(-static_cast<std::int64_t>(id));
            dense = at < _negative.size() ? &_negative[at] : nullptr;
        }
        if ((dense != nullptr && dense->Kind != NrbfIndexEntry::Empty) || _sparse.empty())
        {
            return dense;
        }
        auto it = _sparse.find(id);
        return it == _sparse.end() ? dense : &it->second;
    }
    NrbfIndexEntry& MakeSlot(ObjectId id);

    std::vector<NrbfIndexEntry> _positive;
    std::vector<NrbfIndexEntry> _negative;
    std::unordered_map<ObjectId, NrbfIndexEntry> _sparse;
    std::size_t _objects = 0;
};

} // namespace Vantrel::Platform::Serial
