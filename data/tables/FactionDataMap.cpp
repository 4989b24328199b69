/*
 * Binds the FactionData fields to their columns, one of which holds a list.
 */
#include "data/tables/FactionDataMap.h"

namespace Vantrel::Engine::Data
{

FactionDataMap::FactionDataMap()
{
    Map(&FactionData::ID).Name("id");
    Map(&FactionData::FactionNameKey).Name("faction_name_key");
    Map(&FactionData::FactionIconPath).Name("faction_icon_path");
    // One cell holds the whole list, so "3 | 7" stands for the ids 3 and 7.
    Map(&FactionData::HeroIds).Name("hero_ids").Separators("|").TrimElements();
}

} // namespace Vantrel::Engine::Data
