/*
 * Merges the item table with the account's cards into one sorted list. The constructor indexes the
 * owned cards by item id, walks the table, takes the account's card or makes a placeholder for
 * each row, drops equipped ones and sorts with ListsBefore.
 */
#include "ui/shop/UnequippedDeckItemProvider.h"

#include "data/tables/DataManager.h"
#include "data/tables/ItemData.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace Vantrel::UI
{

UnequippedDeckItemProvider::UnequippedDeckItemProvider()
{
    if (!Engine::Data::DataManager::HasInstance())
    {
        return;
    }
    std::unordered_map<std::int32_t, Engine::DeckItem> owned;
    if (const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance())
    {
        for (const Engine::DeckItem& item : accounts->UserData().OwnedDeckItems)
        {
            // If an item id occurs twice among the owned cards, the first one is kept.
            owned.try_emplace(item.ItemId, item);
        }
    }
    // The table drives the list, so an owned card whose id has no table row does not appear.
    // Without an account manager the index is empty and each non-null row yields a placeholder.
    for (const auto& [id, row] : Engine::Data::DataManager::Instance().Items())
    {
        if (row == nullptr)
        {
            continue;
        }
        Engine::DeckItem item;
        if (auto found = owned.find(row->ID); found != owned.end())
        {
            item = found->second;
        }
        else
        {
            item = Engine::DeckItem(row->ID, false, 0, 0, 0);
            item.RarityType = row->RarityType;
            item.ItemType = row->ItemType;
            item.UnlockLevel = row->UnlockAccountLevel;
        }
        if (!item.Equipped)
        {
            _unequippedItemList.push_back(item);
        }
    }
    std::sort(_unequippedItemList.begin(), _unequippedItemList.end(), ListsBefore);
}

bool UnequippedDeckItemProvider::ListsBefore(const Engine::DeckItem& a, const Engine::DeckItem& b)
{
    // Ownership is negated because false sorts before true: an owned item with unlock level 9
    // comes before an unowned one with level 1.
    return std::make_tuple(!a.Owned(), a.UnlockLevel, a.ItemId) <
           std::make_tuple(!b.Owned(), b.UnlockLevel, b.ItemId);
}

} // namespace Vantrel::UI
