/*
 * Checks each owned deck item against the upgrade table of its rarity and the gold at hand.
 * CheckCondition makes sure that the data store exists before the static helpers use it; a direct
 * caller of them must do the same.
 */
#include "tutorial/conditions/PowerUpUpgradableCondition.h"

#include "data/tables/DataManager.h"
#include "data/tables/ItemUpgradeData.h"

#include <algorithm>

namespace Vantrel::Engine::Tutorial
{

bool PowerUpUpgradableCondition::IsUpgradable(const DeckItem& item, std::int32_t currentGolds)
{
    const auto* table = Data::DataManager::Instance().ItemUpgradeData().Find(item.RarityType);
    if (table == nullptr || *table == nullptr || (*table)->Count() == 0)
    {
        return false;
    }
    // The search assumes no key order and takes its starting value from the table itself.
    std::int32_t largest = 0;
    bool first = true;
    for (const auto& [level, record] : **table)
    {
        largest = first ? level : std::max(largest, level);
        first = false;
    }
    // With levels 1 to 5, level 5 stops here even if it has a cost record, and level 6 fails below
    // for want of one.
    if (item.Level == largest)
    {
        return false;
    }
    const auto* cost = (*table)->Find(item.Level);
    return cost != nullptr && *cost != nullptr && item.Count >= (*cost)->CardCost &&
           currentGolds >= (*cost)->GoldCost;
}

bool PowerUpUpgradableCondition::IsAnyUpgradablePowerUpExists(const std::vector<DeckItem>& deckItems,
                                                              std::int32_t currentGolds)
{
    return std::any_of(deckItems.begin(), deckItems.end(),
                       [currentGolds](const DeckItem& item) { return IsUpgradable(item, currentGolds); });
}

void PowerUpUpgradableCondition::CheckCondition(UpgradableContentsObserver& observer)
{
    if (!Data::DataManager::HasInstance() || Data::DataManager::Instance().ItemUpgradeData().Count() == 0)
    {
        return;
    }
    SetComplete(IsAnyUpgradablePowerUpExists(observer.OwnedDeckItems(), observer.CurrentGolds()));
}

} // namespace Vantrel::Engine::Tutorial
