#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/ShopCategoryOrderData.h"

namespace Vantrel::Engine::Data
{

// Column map of ShopCategoryOrderData: binds every field to its spreadsheet column.
class ShopCategoryOrderDataMap : public BaseDataMap<ShopCategoryOrderData>
{
public:
    ShopCategoryOrderDataMap();
};

} // namespace Vantrel::Engine::Data
