#pragma once

#include "data/tables/DataTable.h"
#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "definition/reward.pb.h"
#include "platform/async/Task.h"

#include <string>
#include <vector>

namespace Vantrel::Engine
{

// The shop's two calls of the frontend service, as the purchase flow (IAPManager) makes them.
class IShopService
{
public:
    // The catalogue: product id to product, in the order the backend listed them.
    using Catalog = Data::DataTable<std::string, Data::RecordPtr<Data::ProductData>>;

    virtual ~IShopService() = default;

    // Buys the product; the granted rewards in the order the backend sent them. The answer's account state
    // has replaced the local one when the task completes.
    virtual Platform::Task<std::vector<frontend::RewardClaimEntry>> Purchase(std::string productId) = 0;
    // Fetches the catalogue and installs it (CatalogManager) before completing with it.
    virtual Platform::Task<Catalog> GetCatalog() = 0;
};

} // namespace Vantrel::Engine
