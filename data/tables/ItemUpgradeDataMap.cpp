/*
 * Ties the four ItemUpgradeData fields to their snake_case sheet columns; renaming a column means
 * changing its string here.
 */
#include "data/tables/ItemUpgradeDataMap.h"

namespace Vantrel::Engine::Data
{

ItemUpgradeDataMap::ItemUpgradeDataMap()
{
    Map(&ItemUpgradeData::Level).Name("level");
    Map(&ItemUpgradeData::RarityType).Name("rarity_type");
    Map(&ItemUpgradeData::GoldCost).Name("gold_cost");
    Map(&ItemUpgradeData::CardCost).Name("card_cost");
}

} // namespace Vantrel::Engine::Data
