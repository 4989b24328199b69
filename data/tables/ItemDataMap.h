#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/ItemData.h"

namespace Vantrel::Engine::Data
{

// Column map of ItemData: binds every field to its spreadsheet column.
class ItemDataMap : public BaseDataMap<ItemData>
{
public:
    ItemDataMap();
};

} // namespace Vantrel::Engine::Data
