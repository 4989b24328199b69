#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/ItemRarityData.h"

namespace Vantrel::Engine::Data
{

// Column map of ItemRarityData: binds every field to its spreadsheet column.
class ItemRarityDataMap : public BaseDataMap<ItemRarityData>
{
public:
    ItemRarityDataMap();
};

} // namespace Vantrel::Engine::Data
