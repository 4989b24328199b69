#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/ShopLayoutData.h"

namespace Vantrel::Engine::Data
{

// Column map of ShopLayoutData: binds every field to its spreadsheet column.
class ShopLayoutDataMap : public BaseDataMap<ShopLayoutData>
{
public:
    ShopLayoutDataMap();
};

} // namespace Vantrel::Engine::Data
