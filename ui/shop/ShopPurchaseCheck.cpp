/*
 * Decides what a tap on a product leads to and formats its price, using only the arguments passed
 * in. Decide runs its checks from the buy limit down to the balance and leaves the comparison to
 * IsAffordable.
 */
#include "ui/shop/ShopPurchaseCheck.h"

#include <cmath>
#include <cstdio>

namespace Vantrel::UI
{

namespace
{
using Engine::Data::CurrencyType;
using Engine::Data::ProductDisplayType;

bool IsTodayOffer(ProductDisplayType type)
{
    return type == ProductDisplayType::TodayOfferFree || type == ProductDisplayType::TodayOfferAdFree ||
           type == ProductDisplayType::TodayOfferVIPFree;
}
} // namespace

ShopPurchaseStep ShopPurchaseCheck::Decide(const Engine::Data::ProductData& product, Balances balances)
{
    // Comes first so that a used-up product reports its limit whatever its currency or price.
    if (product.BuyLimitCount == 0)
    {
        return IsTodayOffer(product.DisplayType) ? ShopPurchaseStep::AlreadyReceived
                                                 : ShopPurchaseStep::LimitExceeded;
    }
    if (product.CurrencyType == CurrencyType::Cash)
    {
        return ShopPurchaseStep::NotForSale;
    }
    if ((product.CurrencyType != CurrencyType::Gold && product.CurrencyType != CurrencyType::Gem) ||
        product.Price <= 0.0)
    {
        return ShopPurchaseStep::BuyAtOnce;
    }
    // With 100 gold, a gold price of 100 gives Confirm and 101 gives Charge.
    return IsAffordable(product, balances) ? ShopPurchaseStep::Confirm : ShopPurchaseStep::Charge;
}

bool ShopPurchaseCheck::IsAffordable(const Engine::Data::ProductData& product, Balances balances)
{
    switch (product.CurrencyType)
    {
    case CurrencyType::Gold:
        return product.Price <= static_cast<double>(balances.Gold);
    case CurrencyType::Gem:
        return product.Price <= static_cast<double>(balances.Gem);
    default:
        return true;
    }
}

std::string ShopPurchaseCheck::PriceText(double price)
{
    if (!std::isfinite(price))
    {
        return std::isnan(price) ? "NaN" : (price > 0 ? "Infinity" : "-Infinity");
    }
    // Rounding first turns 2.5 into 3; "%.0f" alone would usually round that half to the even 2.
    const double rounded = std::round(price);
    if (rounded == 0.0)
    {
        // A price such as -0.4 rounds to negative zero and keeps its sign in the text.
        return std::signbit(price) ? "-0" : "0";
    }
    // The largest finite double prints as 309 digits, so a sign and the terminator still fit.
    char text[400];
    const int length = std::snprintf(text, sizeof text, "%.0f", rounded);
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

bool ShopPurchaseCheck::IsWithinWindow(std::chrono::system_clock::time_point now,
                                       std::chrono::system_clock::time_point start,
                                       std::chrono::system_clock::time_point end)
{
    return now >= start && now <= end;
}

} // namespace Vantrel::UI
