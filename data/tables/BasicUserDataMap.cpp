/*
 * Binds both deck columns as '|'-separated integer lists, so "3|5" gives two ids, 3 and 5.
 */
#include "data/tables/BasicUserDataMap.h"

namespace Vantrel::Engine::Data
{

BasicUserDataMap::BasicUserDataMap()
{
    Map(&BasicUserData::StartingDeckItemIds).Name("starting_deckitems").Separators("|").TrimElements();
    Map(&BasicUserData::EquippedDeckItemIds).Name("equipped_deckitems").Separators("|").TrimElements();
}

} // namespace Vantrel::Engine::Data
