/*
 * Stores one shared card list per player id; adding a deck swaps in a fresh list, while clearing
 * reaches into lists that callers may still hold.
 */
#include "match/core/session/players/DeckManager.h"

#include "framework/debug/DebugPrint.h"

#include <string>

namespace Vantrel::Engine
{

void DeckManager::AddPlayerDeckItems(std::int32_t playerId,
                                     std::span<const DeckItemNetworkStruct> equippedDeckItems)
{
    // A new list is built on every call, so a list handed out earlier keeps its old cards when the
    // deck is replaced.
    auto cards = std::make_shared<DeckList>();
    cards->reserve(equippedDeckItems.size());
    for (const DeckItemNetworkStruct& item : equippedDeckItems)
    {
        // A networked deck has room for every slot; one without a card holds item 0.
        if (item.ItemId != 0)
        {
            cards->push_back(item.ToDeckItem());
        }
    }
    // The old entry has to go first, because emplace leaves an existing key's value untouched.
    _playerDeckItems.erase(playerId);
    _playerDeckItems.emplace(playerId, cards);
    for (const DeckItem& card : *cards)
    {
        Core::DebugPrint::Log("add deck", std::to_string(card.ItemId));
    }
}

std::shared_ptr<DeckManager::DeckList>
DeckManager::GetPlayerDeckItems(Platform::Net::PlayerRef playerRef) const
{
    // Uses find rather than operator[], which would insert an empty entry for an unknown id.
    const auto found = _playerDeckItems.find(playerRef.PlayerId());
    return found != _playerDeckItems.end() ? found->second : nullptr;
}

void DeckManager::Clear()
{
    for (auto& [playerId, cards] : _playerDeckItems)
    {
        (void)playerId;
        cards->clear();
    }
    _playerDeckItems.clear();
}

} // namespace Vantrel::Engine
