#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/RankBasedItemsData.h"

namespace Vantrel::Engine::Data
{

// Column map of RankBasedItemsData: binds every field to its spreadsheet column.
class RankBasedItemsDataMap : public BaseDataMap<RankBasedItemsData>
{
public:
    RankBasedItemsDataMap();
};

} // namespace Vantrel::Engine::Data
