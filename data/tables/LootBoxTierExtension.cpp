/*
 * Folds six loot-box tiers into four rarities with an explicit switch, because the numbers do not
 * line up: SilverItem is 4 yet gives Rare.
 */
#include "data/tables/LootBoxTierExtension.h"

namespace Vantrel::Engine::Data
{

RarityType LootBoxTierExtension::GetRarity(LootBoxTier tier)
{
    switch (tier)
    {
    case LootBoxTier::Rare:
    case LootBoxTier::SilverItem:
        return RarityType::Rare;
    case LootBoxTier::Epic:
    case LootBoxTier::GoldItem:
        return RarityType::Epic;
    case LootBoxTier::Legendary:
        return RarityType::Legendary;
    // Common lands here, and so does a number outside the enum.
    default:
        return RarityType::Common;
    }
}

} // namespace Vantrel::Engine::Data
