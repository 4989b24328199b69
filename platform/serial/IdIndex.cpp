/*
 * Splits ids by sign and magnitude: small ones index one of two arrays, the others go to the hash
 * map. The limit between them rises with the entry count and nothing is moved when it does, so an
 * id once put in the map stays there and lookups have to ask both places.
 */
#include "platform/serial/IdIndex.h"

#include <algorithm>

namespace Vantrel::Platform::Serial
{
namespace
{

// Widening before the negation lets -2147483648 become 2147483648 instead of overflowing.
std::uint64_t Magnitude(ObjectId id)
{
    return id < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(id))
                  : static_cast<std::uint64_t>(id);
}

} // namespace

std::size_t IdIndex::DenseLimit() const
{
    // 10000 entries give a limit of 80000; up to 8192 entries the floor of 65536 holds.
    return std::max<std::size_t>(65536, 8 * _count);
}

std::optional<std::int64_t> IdIndex::Find(ObjectId id) const
{
    const std::uint64_t at = Magnitude(id);
    const auto& dense = id < 0 ? _negative : _positive;
    if (at < dense.size() && dense[at] != Empty)
    {
        return dense[at];
    }
    if (_sparse.empty())
    {
        return std::nullopt;
    }
    auto it = _sparse.find(id);
    return it == _sparse.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
}

// The value must not be INT64_MIN (Empty), since that marks a free slot.
bool IdIndex::Insert(ObjectId id, std::int64_t value)
{
    const std::uint64_t at = Magnitude(id);
    auto& dense = id < 0 ? _negative : _positive;
    if ((at < dense.size() && dense[at] != Empty) || (!_sparse.empty() && _sparse.contains(id)))
    {
        return false;
    }
    if (at < DenseLimit())
    {
        if (at >= dense.size())
        {
            // Growing at least twofold spares ids that arrive in counting order a resize at each
            // insertion.
            dense.resize(std::max<std::size_t>(static_cast<std::size_t>(at) + 1, dense.size() * 2), Empty);
        }
        dense[at] = value;
    }
    else
    {
        _sparse.emplace(id, value);
    }
    ++_count;
    return true;
}

void IdIndex::Reserve(std::size_t entries)
{
    _positive.reserve(std::min<std::size_t>(entries + 1, DenseLimit()));
}

} // namespace Vantrel::Platform::Serial
