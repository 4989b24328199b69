/*
 * Looks for one owned hero that the current stocks can raise a level. CheckCondition tests for the
 * data store first, which the static search uses without a test. Each hero is measured against the
 * whole stock of materials and gold, as nothing is spent here.
 */
#include "tutorial/conditions/RunnerUpgradableCondition.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroLevelData.h"

#include <algorithm>

namespace Vantrel::Engine::Tutorial
{

bool RunnerUpgradableCondition::IsAnyUpgradableHeroExists(const std::vector<UserHero>& heroes,
                                                          std::int32_t heroMaterials,
                                                          std::int32_t currentGolds)
{
    const auto& levels = Data::DataManager::Instance().HeroesLevelData();
    for (const UserHero& hero : heroes)
    {
        const auto* table = levels.Find(hero.HeroId);
        // A hero without a level table is passed over and the next one is tried.
        if (table == nullptr || *table == nullptr || (*table)->Count() == 0)
        {
            continue;
        }
        std::int32_t largest = 0;
        bool first = true;
        for (const auto& [level, record] : **table)
        {
            largest = first ? level : std::max(largest, level);
            first = false;
        }
        // The top level is excluded even if its record holds costs; a level outside the table
        // finds no record below.
        if (hero.Level == largest)
        {
            continue;
        }
        const auto* record = (*table)->Find(hero.Level);
        if (record != nullptr && *record != nullptr && heroMaterials >= (*record)->UpgradeCardCost &&
            static_cast<float>(currentGolds) >= (*record)->UpgradeCost)
        {
            return true;
        }
    }
    return false;
}

void RunnerUpgradableCondition::CheckCondition(UpgradableContentsObserver& observer)
{
    if (!Data::DataManager::HasInstance() || Data::DataManager::Instance().HeroesLevelData().Count() == 0)
    {
        return;
    }
    SetComplete(IsAnyUpgradableHeroExists(observer.OwnedHeroes(), observer.CurrentHeroMaterialStocks(),
                                          observer.CurrentGolds()));
}

} // namespace Vantrel::Engine::Tutorial
