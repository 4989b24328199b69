#pragma once

#include "data/tables/CurrencyType.h"
#include "data/tables/ProductData.h"
#include "ui/shop/ShopPurchaseStep.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Vantrel::UI
{

// The shop's buy checks on a product against the account's balances, in the order the shop applies them:
// the buy limit, the real-money refusal, the products bought at once, the balance.
class ShopPurchaseCheck
{
public:
    struct Balances
    {
        std::int32_t Gold = 0;
        std::int32_t Gem = 0;
    };

    static ShopPurchaseStep Decide(const Engine::Data::ProductData& product, Balances balances);

    // Gold and gems are affordable when the price is not above the balance; other currencies always are.
    static bool IsAffordable(const Engine::Data::ProductData& product, Balances balances);

    // The price as a whole number without separators, halves rounded away from zero.
    static std::string PriceText(double price);

    // Now is at or after start and at or before end.
    static bool IsWithinWindow(std::chrono::system_clock::time_point now,
                               std::chrono::system_clock::time_point start,
                               std::chrono::system_clock::time_point end);
};

} // namespace Vantrel::UI
