/*
 * Pairs a hash map for lookup with a list of keys for order; both change together, so each listed
 * key is present in the map.
 */
#include "match/core/session/players/OrderedPlayerMap.h"

namespace Vantrel::Engine
{

void OrderedPlayerMap::Set(std::int32_t playerId, IPlayer* player)
{
    const auto [it, added] = _values.insert_or_assign(playerId, player);
    (void)it;
    // Setting a known id again, even to null, keeps its original place.
    if (added)
    {
        _order.push_back(playerId);
    }
}

IPlayer* OrderedPlayerMap::Get(std::int32_t playerId) const
{
    const auto found = _values.find(playerId);
    return found != _values.end() ? found->second : nullptr;
}

std::vector<IPlayer*> OrderedPlayerMap::Values() const
{
    std::vector<IPlayer*> values;
    values.reserve(_order.size());
    for (std::int32_t id : _order)
    {
        // Null marks a key whose participant has gone.
        if (IPlayer* player = _values.at(id))
        {
            values.push_back(player);
        }
    }
    return values;
}

void OrderedPlayerMap::Clear()
{
    _order.clear();
    _values.clear();
}

} // namespace Vantrel::Engine
