/*
 * Carries one purchase from a product id to the reward screen. PurchaseProduct resolves the id to
 * a record, SyncPurchase checks that record and starts Flow, and Flow awaits the shop, shows the
 * rewards, refreshes the catalogue through CatalogManager and runs the callback. Flow is static
 * and works on its own copies of the service pointer, the record and the callback, so flows
 * running side by side share no state of this class. Errors thrown while buying or showing rewards
 * are caught inside Flow, which then goes on to the refresh.
 */
#include "backend/shop/IAPManager.h"

#include "backend/shop/CatalogManager.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "data/tables/LootBoxTierData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/UtilsPopupGuards.h"
#include "match/core/ui/ICommonRewardPopupUI.h"
#include "match/core/ui/ILootBoxRewardUI.h"
#include "session/launcher/ICommonLoadingUI.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Vantrel::Engine
{

namespace
{

// The overlay is looked up on each call and skipped when absent, so a purchase also runs where no
// loading screen exists.
void OpenLoading()
{
    if (UI::ICommonLoadingUI* loading = UI::ICommonLoadingUI::Instance())
    {
        loading->Open();
    }
}

void CloseLoading()
{
    if (UI::ICommonLoadingUI* loading = UI::ICommonLoadingUI::Instance())
    {
        loading->Close();
    }
}

} // namespace

Platform::Task<void> IAPManager::PurchaseProduct(const std::string& productId, AfterPurchase afterPurchase)
{
    const Data::RecordPtr<Data::ProductData>* product =
        Data::DataManager::Instance().Products().Find(productId);
    // Two misses are covered: an id that is not in the table, and an id whose entry holds no
    // record.
    if (product == nullptr || !*product)
    {
        Tools::AnnouncementPopup::Open("Product not found - Product: " + productId).Forget();
        return Platform::Task<void>::CompletedTask();
    }
    return SyncPurchase(*product, std::move(afterPurchase));
}

Platform::Task<void> IAPManager::SyncPurchase(Data::RecordPtr<Data::ProductData> product,
                                              AfterPurchase afterPurchase)
{
    // Flow dereferences the record in its first statement, so an empty one is turned into a failed
    // task here.
    if (!product)
    {
        return Platform::Task<void>::FromException(
            std::make_exception_ptr(std::invalid_argument("SyncPurchase needs a product")));
    }
    // The service is read once, at the start; a later SetShopService affects only flows started
    // after it.
    return Flow(_shop, std::move(product), std::move(afterPurchase));
}

Platform::Task<void> IAPManager::Flow(IShopService* shop, Data::RecordPtr<Data::ProductData> product,
                                      AfterPurchase afterPurchase)
{
    // Decided before the overlay opens and before the service is used, so this exit has nothing to
    // close; it also skips the refresh and the callback.
    if (product->CurrencyType == Data::CurrencyType::Cash)
    {
        Tools::AnnouncementPopup::Open(Data::LocalizationManager::Instance().Get(kNotForSaleKey)).Forget();
        co_return;
    }
    const std::string productName = Data::LocalizationManager::Instance().Get(product->NameKey);
    // Tells the catch block whether the overlay is still open. It goes back to false before the
    // rewards are shown, so an exception from ShowRewards does not close the overlay a second
    // time.
    bool loading = false;
    try
    {
        OpenLoading();
        loading = true;
        // Thrown inside the try so that a missing service is logged and announced like any other
        // failed purchase.
        if (shop == nullptr)
        {
            throw std::logic_error("the shop has no frontend service to buy through");
        }
        Platform::Task<Entries> purchase = shop->Purchase(product->ProductId);
        const Entries entries = co_await purchase;
        CloseLoading();
        loading = false;
        ShowRewards(*product, entries);
    }
    catch (const std::exception& error)
    {
        if (loading)
        {
            CloseLoading();
        }
        Core::DebugPrint::LogError(kLogTag, std::string(error.what()) + " " + productName);
        Tools::AnnouncementPopup::Open("Purchase failed - '" + productName + "'").Forget();
    }
    // Without a service there is nothing to fetch from, but the callback below still runs.
    if (shop != nullptr)
    {
        Platform::Task<bool> refreshing = Tools::Utils::PopupOnErrorAsync(
            [shop] { return RefreshCatalog(shop); },
            Data::LocalizationKeyExtension::Get(Data::LocalizationKey::ERROR_MSG_FAILED_TO_GET_CATALOG), {});
        // The result is not looked at, so a refresh that reports failure still leads on to
        // afterPurchase.
        co_await refreshing;
    }
    if (afterPurchase)
    {
        afterPurchase();
    }
}

Platform::Task<void> IAPManager::RefreshCatalog(IShopService* shop)
{
    Platform::Task<IShopService::Catalog> fetching = shop->GetCatalog();
    const IShopService::Catalog catalog = co_await fetching;
    CatalogManager::Instance().InitProducts(catalog);
}

void IAPManager::ShowRewards(const Data::ProductData& product, const Entries& entries)
{
    // Checked first because front() on an empty list is undefined.
    if (product.RewardIds.empty())
    {
        throw std::out_of_range("product '" + product.ProductId + "' grants no reward");
    }
    // Only the first reward chooses the presentation. For a product with rewards A and B, A's
    // content decides between box and popup, and the entries of the whole purchase are shown
    // either way.
    const std::string& rewardId = product.RewardIds.front();
    const Data::DataManager& data = Data::DataManager::Instance();
    const Data::RecordPtr<Data::RewardData>* reward = data.RewardData().Find(rewardId);
    // A missing reward leaves content null, so both lookups fail into the one branch below, and
    // past that branch the reward is known to be valid.
    const Data::RecordPtr<Data::ContentDetailData>* content =
        reward != nullptr && *reward ? data.ContentData().Find((*reward)->ContentId) : nullptr;
    if (content == nullptr || !*content)
    {
        Core::DebugPrint::LogError(kLogTag,
                                   "Can't find reward data or content data with reward id: " + rewardId);
        return;
    }
    if ((*content)->ContentType == Data::ContentType::LootBox)
    {
        OpenLootBox(**reward, entries);
    }
    else
    {
        ShowPurchasedProductPopup(entries);
    }
}

void IAPManager::OpenLootBox(const Data::RewardData& rewardData, const Entries& rewardClaimEntries)
{
    const Data::RecordPtr<Data::LootBoxTierData>* tier =
        Data::DataManager::Instance().LootBoxTierData().Find(rewardData.ContentId);
    if (tier == nullptr || !*tier)
    {
        throw std::out_of_range("no loot-box tier for content " + std::to_string(rewardData.ContentId));
    }
    UI::ILootBoxRewardUI* screen = UI::ILootBoxRewardUI::Instance();
    // Unlike a missing tier, a screen that is not loaded is only logged; the flow carries on as
    // after a shown reward.
    if (screen == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "the loot-box opening is not loaded");
        return;
    }
    // All entries go into a single box: five entries open one box holding five, not five boxes.
    // The closing callback has nothing to do.
    screen->Open({UI::ILootBoxRewardUI::Box{(*tier)->Tier, rewardClaimEntries}}, [] {});
}

void IAPManager::ShowPurchasedProductPopup(const Entries& rewardClaimEntries)
{
    if (UI::ICommonRewardPopupUI* popup = UI::ICommonRewardPopupUI::Instance())
    {
        popup->Open(rewardClaimEntries);
    }
}

} // namespace Vantrel::Engine
