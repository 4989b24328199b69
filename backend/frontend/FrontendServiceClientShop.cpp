/*
 * Fetches the shop's catalogue and layout and makes purchases, sending each request through Call
 * with a constant descriptor that holds its path and log texts. Once the answer is there, its data
 * goes into shared state before it is logged and returned: products into CatalogManager, the
 * layout into DataManager, and the account state of a purchase through PublishAccount. An
 * exception on the way skips the steps after it, so the success line stands for data that was
 * installed.
 */
#include "backend/frontend/FrontendServiceClient.h"

#include "backend/shop/CatalogManager.h"
#include "backend/shop/ProductConverter.h"
#include "data/tables/DataManager.h"
#include "match/core/backend/UserData.h"
#include "protocol/MessageText.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

namespace
{

using Member = FrontendMember;

constexpr Member kGetCatalog{
    .name = "GetCatalog",
    .path = "/frontend.Shop/GetCatalog",
    .logTag = FrontendServiceClient::kLogTag,
    .inProgress = {"GetCatalog in progress"},
    .success = {"GetCatalog succeeded"},
};
// The first placeholder is the member's name and the second the layout as JSON; GetLayout passes
// both.
constexpr Member kGetLayout{
    .name = "GetLayout",
    .path = "/frontend.Shop/GetLayout",
    .logTag = FrontendServiceClient::kLogTag,
    .inProgress = {"GetLayout in progress"},
    .success = {"{0} succeeded: {1}"},
};
constexpr Member kPurchase{
    .name = "Purchase",
    .path = "/frontend.Shop/Purchase",
    .publishesAccount = true,
    .logTag = FrontendServiceClient::kLogTag,
    .inProgress = {"Purchase in progress: {0}"},
    .success = {"Purchase succeeded: claimable: {0} | claimed: {1}"},
};

// The comma depends on the text so far, not on the position, so empty parts at the front leave no
// trace: "a" and "b" give "a,b", an empty part before "b" gives "b", but one between them gives
// "a,,b". An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const auto& part : parts)
    {
        if (!text.empty())
        {
            text += ",";
        }
        text += part;
    }
    return text;
}

} // namespace

Platform::Task<IShopService::Catalog> FrontendServiceClient::GetCatalog()
{
    Platform::Task<std::unique_ptr<frontend::GetCatalogResponse>> call =
        Call<frontend::GetCatalogResponse>(kGetCatalog, frontend::GetCatalogRequest(), {});
    const std::unique_ptr<frontend::GetCatalogResponse> response = co_await call;
    // The whole catalogue converts, or nothing is installed.
    IShopService::Catalog catalog = ProductConverter::ConvertProtobufProducts(response->products());
    CatalogManager::Instance().InitProducts(catalog);
    LogLine(kGetCatalog, kGetCatalog.success, {});
    co_return catalog;
}

Platform::Task<std::shared_ptr<const frontend::Layout>> FrontendServiceClient::GetLayout()
{
    Platform::Task<std::unique_ptr<frontend::GetLayoutResponse>> call =
        Call<frontend::GetLayoutResponse>(kGetLayout, frontend::GetLayoutRequest(), {});
    const std::unique_ptr<frontend::GetLayoutResponse> response = co_await call;
    // Copied out of the response, which ends with this coroutine. DataManager and the caller are
    // handed the same object, and it is const so that neither can change it for the other.
    auto layout = std::make_shared<const frontend::Layout>(response->layout());
    Data::DataManager::Instance().SetShopLayout(layout);
    LogLine(kGetLayout, kGetLayout.success,
            {std::string("GetLayout"), Commons::MessageText::ToJson(*layout)});
    co_return layout;
}

// Buys one product and returns the rewards it brought. An answer without a user state is passed to
// PublishAccount as null, since the protobuf getter alone would give a default message that looks
// like an empty account.
Platform::Task<std::vector<frontend::RewardClaimEntry>> FrontendServiceClient::Purchase(std::string productId)
{
    frontend::PurchaseRequest request;
    request.set_productid(productId);
    Platform::Task<std::unique_ptr<frontend::PurchaseResponse>> call =
        Call<frontend::PurchaseResponse>(kPurchase, request, {productId});
    const std::unique_ptr<frontend::PurchaseResponse> response = co_await call;
    // Checked like every account state: one that does not convert fails the purchase and keeps the account.
    const std::shared_ptr<Engine::UserData> userData =
        PublishAccount(response->has_userstate() ? &response->userstate() : nullptr);
    LogLine(kPurchase, kPurchase.success,
            {Joined(userData->AllClaimableTaskIds()), Joined(userData->AllClaimedTaskIds())});
    // The claims are copied because the response is freed with the coroutine. They are returned as
    // answered, without a filter like the one ClaimRewards applies.
    co_return std::vector<frontend::RewardClaimEntry>(response->rewardclaims().begin(),
                                                      response->rewardclaims().end());
}

} // namespace Vantrel::Engine
