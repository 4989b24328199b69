/*
 * Binds the rarity sheet's three columns; note that ColorHexCode is read from "hex_code", without
 * "color".
 */
#include "data/tables/ItemRarityDataMap.h"

namespace Vantrel::Engine::Data
{

ItemRarityDataMap::ItemRarityDataMap()
{
    Map(&ItemRarityData::RarityType).Name("rarity_type");
    Map(&ItemRarityData::CoolDown).Name("cooldown");
    Map(&ItemRarityData::ColorHexCode).Name("hex_code");
}

} // namespace Vantrel::Engine::Data
