#pragma once

#include "backend/shop/IShopService.h"
#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "data/tables/RewardData.h"
#include "definition/reward.pb.h"
#include "platform/async/Task.h"
#include "platform/toolkit/PersistentSingleton.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

// The shop's purchase flow: buy a product for in-game currency, show what it granted, fetch the catalogue
// again and call the screen back. A persistent single instance, reached through IAPManager::Instance().
// Main thread; the flows run on the frame loop, several at once if started so, each with its own callback.
class IAPManager : public Platform::PersistentSingleton<IAPManager>
{
public:
    using AfterPurchase = std::function<void()>;
    using Entries = std::vector<frontend::RewardClaimEntry>;

    static constexpr const char* kLogTag = "SyncPurchase";
    static constexpr const char* kNotForSaleKey = "ui_purchase_not_available";

    IAPManager() = default;

    // The calls the flows make; it outlives every flow it starts. Until one is set a purchase fails.
    void SetShopService(IShopService* shop) { _shop = shop; }

    // Looks the product up in the product table. An unknown id shows "Product not found - Product: <id>" and
    // nothing else happens (the callback is not run); otherwise starts SyncPurchase with the callback. The
    // task is the flow's (completed at once for an unknown id); nobody needs to wait for it.
    Platform::Task<void> PurchaseProduct(const std::string& productId, AfterPurchase afterPurchase);

    // Buys the product behind the loading overlay and shows the rewards: a loot-box opening when the
    // product's first reward is loot-box content, else the reward popup. A failure closes the overlay and
    // shows "Purchase failed - '<localised name>'". Then, in every case, the catalogue is fetched again (its
    // failure shows the catalogue error) and afterPurchase runs. A product priced in Cash (there is no
    // real-money store) shows the not-for-sale notice, sends nothing and ends there. Without a product the
    // task fails with std::invalid_argument.
    Platform::Task<void> SyncPurchase(Data::RecordPtr<Data::ProductData> product,
                                      AfterPurchase afterPurchase = {});

    // One box of the tier of the reward's loot-box content with every entry; throws std::out_of_range when
    // the content has no loot-box tier.
    static void OpenLootBox(const Data::RewardData& rewardData, const Entries& rewardClaimEntries);
    // The reward popup with one slot per entry, in order.
    static void ShowPurchasedProductPopup(const Entries& rewardClaimEntries);

private:
    static Platform::Task<void> Flow(IShopService* shop, Data::RecordPtr<Data::ProductData> product,
                                     AfterPurchase afterPurchase);
    static Platform::Task<void> RefreshCatalog(IShopService* shop);
    // The loot-box opening or the popup for the product's rewards.
    static void ShowRewards(const Data::ProductData& product, const Entries& entries);

    IShopService* _shop = nullptr;
};

} // namespace Vantrel::Engine
