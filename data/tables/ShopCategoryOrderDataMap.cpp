/*
 * Binds shop category rows to their sheet columns.
 */
#include "data/tables/ShopCategoryOrderDataMap.h"

namespace Vantrel::Engine::Data
{

ShopCategoryOrderDataMap::ShopCategoryOrderDataMap()
{
    Map(&ShopCategoryOrderData::Category).Name("category");
    // An empty priority or expose cell gives 0, the same as the struct's default.
    Map(&ShopCategoryOrderData::Priority).Name("priority").EmptyValue(0);
    Map(&ShopCategoryOrderData::Expose).Name("expose").EmptyValue(0);
}

} // namespace Vantrel::Engine::Data
