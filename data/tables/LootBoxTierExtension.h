#pragma once

#include "data/tables/LootBoxTier.h"
#include "data/tables/RarityType.h"

namespace Vantrel::Engine::Data
{

class LootBoxTierExtension
{
public:
    // The rarity a loot-box tier is shown with: silver items as Rare, gold items as Epic, Common for any
    // value without its own rarity.
    static RarityType GetRarity(LootBoxTier tier);
};

} // namespace Vantrel::Engine::Data
