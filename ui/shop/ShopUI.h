#pragma once

#include "data/tables/CurrencyType.h"
#include "data/tables/ProductData.h"
#include "platform/async/Task.h"

#include <chrono>
#include <functional>
#include <string>

namespace Vantrel::UI
{

// The shop's purchase entry and the checks the cards and other screens share. Every tap that buys a shop
// product comes through OnClickSlot: the buy limit, the real-money refusal, the products bought at once, the
// balance and the confirm question, then the purchase flow, which runs afterPurchase in every outcome.
// Main thread.
class ShopUI
{
public:
    using Action = std::function<void()>;

    static constexpr const char* kTodayOfferReceivedKey = "shop_todayoffer_already_received";
    static constexpr const char* kBuyLimitExceededKey = "shopui_buy_limit_count_exceeded";
    static constexpr const char* kNotForSaleKey = "ui_purchase_not_available";

    static void OnClickSlot(const Engine::Data::ProductData& productData, Action afterPurchase);
    // Gold and gems against the account's balances (none without an account); other currencies always.
    static bool IsPurchaseAvailable(const Engine::Data::ProductData& productData);
    // Not enough gems or gold: the question whose yes jumps the shop screen to its currency section.
    static void OpenChargePopup(const Engine::Data::ProductData& productData);
    static std::string GetPriceText(const Engine::Data::ProductData& productData);
    // The current UTC time lies within [startTime, endTime].
    static bool IsValidProductTime(std::chrono::system_clock::time_point startTime,
                                   std::chrono::system_clock::time_point endTime);
    // Fetches the catalogue again for a card whose product ran out: delayTime runs at once (the card pushes
    // its own expiry check on, so the next frame does not start another fetch), then the catalogue call;
    // slotRefresh runs once it has replaced the product table. A failed call fails the task and slotRefresh
    // does not run; the cards start it without waiting, so the failure goes to the unobserved-failure log.
    static Platform::Task<void> SyncCatalogAfterExpire(Action delayTime, Action slotRefresh);
};

} // namespace Vantrel::UI
