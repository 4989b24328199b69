/*
 * Binds shop product placements to their sheet columns; an empty priority cell counts as 0.
 */
#include "data/tables/ShopLayoutDataMap.h"

namespace Vantrel::Engine::Data
{

ShopLayoutDataMap::ShopLayoutDataMap()
{
    Map(&ShopLayoutData::Category).Name("category");
    Map(&ShopLayoutData::ProductId).Name("product_id");
    Map(&ShopLayoutData::Priority).Name("priority").EmptyValue(0);
}

} // namespace Vantrel::Engine::Data
