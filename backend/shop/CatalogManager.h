#pragma once

#include "backend/shop/IShopService.h"
#include "platform/toolkit/PersistentSingleton.h"

namespace Vantrel::Engine
{

// The holder that installs the backend's catalogue as the shop's product table (DataManager's Products): a
// persistent single instance, reached through CatalogManager::Instance(). Main thread.
class CatalogManager : public Platform::PersistentSingleton<CatalogManager>
{
public:
    CatalogManager() = default;

    // Replaces the product table with the catalogue, in its order. The dedicated server has no shop and keeps
    // its table as it is.
    void InitProducts(const IShopService::Catalog& products);
};

} // namespace Vantrel::Engine
