#pragma once

#include "match/core/skills/deck/DeckItem.h"

#include <vector>

namespace Vantrel::UI
{

// The items the deck screen lists below the equipped row: every row of the item table that the account has
// not equipped, owned items first, then by unlock level and item id. Built from the account held at
// construction and not changed afterwards; the tutorial builds one too, to find the first upgradable item.
class UnequippedDeckItemProvider
{
public:
    UnequippedDeckItemProvider();

    // An owned item is the account's card (its level and count); another one is a card of level 0 with the
    // table's rarity, kind and unlock level.
    const std::vector<Engine::DeckItem>& UnequippedItemList() const { return _unequippedItemList; }

    // The list order: owned before not owned, then unlock level, then item id.
    static bool ListsBefore(const Engine::DeckItem& a, const Engine::DeckItem& b);

private:
    std::vector<Engine::DeckItem> _unequippedItemList;
};

} // namespace Vantrel::UI
