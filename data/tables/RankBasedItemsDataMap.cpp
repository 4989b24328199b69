/*
 * Binds the item drop rows to their sheet columns, including two lists that are spread over
 * repeated columns.
 */
#include "data/tables/RankBasedItemsDataMap.h"

namespace Vantrel::Engine::Data
{

RankBasedItemsDataMap::RankBasedItemsDataMap()
{
    Map(&RankBasedItemsData::NumberOfPlayer).Name("number_of_player");
    Map(&RankBasedItemsData::Rank).Name("rank");
    // The item_id heading may occur several times in one sheet; those columns together fill the
    // list.
    Map(&RankBasedItemsData::ItemIDs).Name("item_id").WithDuplicateColumnName("item_id");
    Map(&RankBasedItemsData::ItemPercentages)
        .Name("item_percentage")
        .WithDuplicateColumnName("item_percentage");
}

} // namespace Vantrel::Engine::Data
