#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/ItemUpgradeData.h"

namespace Vantrel::Engine::Data
{

// Column map of ItemUpgradeData: binds every field to its spreadsheet column.
class ItemUpgradeDataMap : public BaseDataMap<ItemUpgradeData>
{
public:
    ItemUpgradeDataMap();
};

} // namespace Vantrel::Engine::Data
