/*
 * Copies a fetched catalogue, in the order it came, into a vector of key and record pairs and
 * hands that to the data manager in one call; in headless mode it returns before touching the
 * table.
 */
#include "backend/shop/CatalogManager.h"

#include "data/tables/DataManager.h"
#include "framework/tools/CommandLineUtils.h"

#include <utility>
#include <vector>

namespace Vantrel::Engine
{

void CatalogManager::InitProducts(const IShopService::Catalog& products)
{
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        return;
    }
    std::vector<std::pair<std::string, Data::RecordPtr<Data::ProductData>>> rows(products.begin(),
                                                                                 products.end());
    Data::DataManager::Instance().ReplaceProducts(rows);
}

} // namespace Vantrel::Engine
