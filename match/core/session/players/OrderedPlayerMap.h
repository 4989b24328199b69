#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

class IPlayer;

// A map from player id to participant (none allowed) walked in the order its keys were first added. A key,
// once added, stays until Clear.
class OrderedPlayerMap
{
public:
    void Set(std::int32_t playerId, IPlayer* player);
    bool Contains(std::int32_t playerId) const { return _values.contains(playerId); }
    // The value at the id; null when absent or none.
    IPlayer* Get(std::int32_t playerId) const;
    // The non-none values in key order.
    std::vector<IPlayer*> Values() const;
    const std::vector<std::int32_t>& Keys() const { return _order; }
    void Clear();

private:
    std::vector<std::int32_t> _order;
    std::unordered_map<std::int32_t, IPlayer*> _values;
};

} // namespace Vantrel::Engine
