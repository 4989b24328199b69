#pragma once

#include <cstdint>

namespace Vantrel::UI
{

// What a tap on a shop card leads to, decided before anything is bought.
enum class ShopPurchaseStep : std::int32_t
{
    // No purchases left of a today offer: the "already received" message.
    AlreadyReceived = 0,
    // No purchases left of any other product: the "limit exceeded" message.
    LimitExceeded = 1,
    // Priced in real money, which no store sells here: the not-for-sale notice and no call.
    NotForSale = 2,
    // Not priced in gold or gems, or free: bought at once without a question.
    BuyAtOnce = 3,
    // The balance is below the price: the charge dialog.
    Charge = 4,
    // Affordable: the confirm dialog, whose yes buys.
    Confirm = 5,
};

} // namespace Vantrel::UI
