#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/ProductData.h"

namespace Vantrel::Engine::Data
{

// Column map of ProductData: binds every field to its spreadsheet column.
class ProductDataMap : public BaseDataMap<ProductData>
{
public:
    ProductDataMap();
};

} // namespace Vantrel::Engine::Data
