#pragma once

#include "backend/frontend/FrontendServiceClient.h"
#include "backend/shop/IShopService.h"

#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

// The shop's calls made through the frontend client, for the purchase flow (IAPManager::SetShopService).
// The client outlives it.
class FrontendShopService final : public IShopService
{
public:
    explicit FrontendShopService(FrontendServiceClient& client) : _client(client) {}

    Platform::Task<std::vector<frontend::RewardClaimEntry>> Purchase(std::string productId) override
    {
        return _client.Purchase(std::move(productId));
    }
    Platform::Task<Catalog> GetCatalog() override { return _client.GetCatalog(); }

private:
    FrontendServiceClient& _client;
};

} // namespace Vantrel::Engine
