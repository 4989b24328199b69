#pragma once

#include "platform/serial/ObjectId.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Vantrel::Platform::Serial
{

// A map from object ids to numbers, fast for the dense ids streams use (counting from 1 up, and down from -1
// for values written in place): such ids index two arrays, and ids far beyond the count of entries go to a
// hash map, so a stream's chosen ids cannot make the arrays grow beyond a few times the number of entries.
class IdIndex
{
public:
    std::optional<std::int64_t> Find(ObjectId id) const;
    // False when the id is already present.
    bool Insert(ObjectId id, std::int64_t value);
    std::size_t Size() const { return _count; }
    void Reserve(std::size_t entries);

private:
    static constexpr std::int64_t Empty = INT64_MIN;

    std::size_t DenseLimit() const;

    std::vector<std::int64_t> _positive;
    std::vector<std::int64_t> _negative;
    std::unordered_map<ObjectId, std::int64_t> _sparse;
    std::size_t _count = 0;
};

} // namespace Vantrel::Platform::Serial
