#pragma once

#include "framework/core/PlainSingleton.h"
#include "match/core/skills/deck/DeckItem.h"
#include "match/core/skills/deck/DeckItemNetworkStruct.h"
#include "platform/net/PlayerRef.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Vantrel::Engine
{

// Every participant's equipped deck item cards on this peer, by player id.
class DeckManager : public Core::PlainSingleton<DeckManager>
{
public:
    using DeckList = std::vector<DeckItem>;

    // Replaces the player's deck by new cards made from the records, in order; an empty slot (item 0) is no
    // card.
    void AddPlayerDeckItems(std::int32_t playerId, std::span<const DeckItemNetworkStruct> equippedDeckItems);
    // The player's deck, or null. A list handed out is emptied by Clear.
    std::shared_ptr<DeckList> GetPlayerDeckItems(Platform::Net::PlayerRef playerRef) const;
    // Empties every stored deck, then forgets them all.
    void Clear();

    const std::map<std::int32_t, std::shared_ptr<DeckList>>& PlayerDeckItems() const
    {
        return _playerDeckItems;
    }

private:
    std::map<std::int32_t, std::shared_ptr<DeckList>> _playerDeckItems;
};

} // namespace Vantrel::Engine
