// The shop's buy checks in their order (limit, real money, free or other currency, balance) and the price
// text.

#include "ui/shop/ShopPurchaseCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::CurrencyType;
using Engine::Data::ProductDisplayType;
using UI::ShopPurchaseCheck;
using UI::ShopPurchaseStep;

// Checks the pure decisions of ShopPurchaseCheck, with no screen or server involved: which step a
// tap on a product leads to, how a price is written and whether a moment lies in a sale window.
// Each GateCase row holds the product fields and balances that Decide works from plus the step
// expected, and the parameterised test builds a product from it. The price text and window tests
// loop over small local tables instead.
struct GateCase
{
    const char* Name;
    int32_t BuyLimit;
    ProductDisplayType Display;
    CurrencyType Currency;
    double Price;
    ShopPurchaseCheck::Balances Balances;
    ShopPurchaseStep Expected;
};

// GoogleTest finds this overload through the type's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const GateCase& gateCase, std::ostream* out)
{
    *out << gateCase.Name;
}

class ShopPurchaseGate : public ::testing::TestWithParam<GateCase>
{
};

TEST_P(ShopPurchaseGate, DecidesInOrder)
{
    const GateCase& c = GetParam();
    // Only the fields that the cases vary, and an id, are set; the rest of the product keeps its
    // defaults.
    Engine::Data::ProductData product;
    product.ProductId = "p";
    product.BuyLimitCount = c.BuyLimit;
    product.DisplayType = c.Display;
    product.CurrencyType = c.Currency;
    product.Price = c.Price;
    EXPECT_EQ(ShopPurchaseCheck::Decide(product, c.Balances), c.Expected);
}

// Gold comes first and gems second, as the row with {1000, 49} shows: a price of 50 gems leads to
// Charge although there is plenty of gold.
constexpr ShopPurchaseCheck::Balances kPoor{0, 0};
constexpr ShopPurchaseCheck::Balances kHundred{100, 100};

INSTANTIATE_TEST_SUITE_P(
    Products, ShopPurchaseGate,
    ::testing::Values(GateCase{"TodayFreeUsedUp", 0, ProductDisplayType::TodayOfferFree, CurrencyType::Gold,
                               0, kHundred, ShopPurchaseStep::AlreadyReceived},
                      GateCase{"TodayAdUsedUp", 0, ProductDisplayType::TodayOfferAdFree, CurrencyType::Gold,
                               0, kHundred, ShopPurchaseStep::AlreadyReceived},
                      GateCase{"TodayPassUsedUp", 0, ProductDisplayType::TodayOfferVIPFree, CurrencyType::Gem,
                               5, kHundred, ShopPurchaseStep::AlreadyReceived},
                      GateCase{"PowerUpUsedUp", 0, ProductDisplayType::PowerUp, CurrencyType::Gold, 10,
                               kHundred, ShopPurchaseStep::LimitExceeded},
                      GateCase{"CashUsedUpSaysLimitFirst", 0, ProductDisplayType::Gem, CurrencyType::Cash, 3,
                               kHundred, ShopPurchaseStep::LimitExceeded},
                      GateCase{"CashRefused", 1, ProductDisplayType::Gem, CurrencyType::Cash, 3, kHundred,
                               ShopPurchaseStep::NotForSale},
                      GateCase{"FreeCashStillRefused", -1, ProductDisplayType::SpecialOffer,
                               CurrencyType::Cash, 0, kPoor, ShopPurchaseStep::NotForSale},
                      GateCase{"MaterialBoughtAtOnce", -1, ProductDisplayType::Runner,
                               CurrencyType::RunnerMaterial, 500, kPoor, ShopPurchaseStep::BuyAtOnce},
                      GateCase{"FreeGoldBoughtAtOnce", -1, ProductDisplayType::Gold, CurrencyType::Gold, 0,
                               kPoor, ShopPurchaseStep::BuyAtOnce},
                      GateCase{"FreeGemBoughtAtOnce", 1, ProductDisplayType::TodayOfferFree,
                               CurrencyType::Gem, 0, kPoor, ShopPurchaseStep::BuyAtOnce},
                      GateCase{"GoldBelowPrice", -1, ProductDisplayType::LootBox, CurrencyType::Gold, 101,
                               kHundred, ShopPurchaseStep::Charge},
                      GateCase{"GoldAtPrice", -1, ProductDisplayType::LootBox, CurrencyType::Gold, 100,
                               kHundred, ShopPurchaseStep::Confirm},
                      GateCase{"GoldAbovePrice", 3, ProductDisplayType::LootBox, CurrencyType::Gold, 99,
                               kHundred, ShopPurchaseStep::Confirm},
                      GateCase{"FractionAboveGold", -1, ProductDisplayType::LootBox, CurrencyType::Gold,
                               100.4, kHundred, ShopPurchaseStep::Charge},
                      GateCase{"GemBelowPrice",
                               -1,
                               ProductDisplayType::RunnerSkin,
                               CurrencyType::Gem,
                               50,
                               {1000, 49},
                               ShopPurchaseStep::Charge},
                      GateCase{"GemAtPrice",
                               -1,
                               ProductDisplayType::RunnerSkin,
                               CurrencyType::Gem,
                               49,
                               {0, 49},
                               ShopPurchaseStep::Confirm}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.Name); });

TEST(ShopPriceText, RoundsToWholeNumbersWithoutSeparators)
{
    struct Case
    {
        double Price;
        const char* Expected;
    };
    // Halves round away from zero: 2.5 gives "3", where rounding to even would give "2". The last
    // row is the largest double below 0.5; adding 0.5 and cutting off the fraction would turn it
    // into 1, because the sum itself rounds up to 1.0. The 1e15 row rules out exponent notation.
    const Case cases[] = {{0.0, "0"},
                          {0.4, "0"},
                          {0.5, "1"},
                          {1.5, "2"},
                          {2.5, "3"},
                          {99.49, "99"},
                          {99.5, "100"},
                          {1234567.0, "1234567"},
                          {1e15, "1000000000000000"},
                          {0.49999999999999994, "0"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(ShopPurchaseCheck::PriceText(c.Price), c.Expected) << c.Price;
    }
}

TEST(ShopProductWindow, IncludesBothEnds)
{
    using namespace std::chrono;
    // The window hangs on a fixed point after the clock's epoch, so the result does not depend on
    // when the test runs.
    const system_clock::time_point start = system_clock::time_point{} + hours(1000);
    const system_clock::time_point end = start + hours(24);
    struct Case
    {
        system_clock::time_point Now;
        bool Expected;
    };
    // Both edges belong to the window and one second beyond either is outside.
    const Case cases[] = {{start - seconds(1), false},
                          {start, true},
                          {start + hours(5), true},
                          {end, true},
                          {end + seconds(1), false}};
    for (const Case& c : cases)
    {
        // A failing row is named by its distance from the start in seconds, for example -1 for the
        // first and 86401 for the last.
        EXPECT_EQ(ShopPurchaseCheck::IsWithinWindow(c.Now, start, end), c.Expected)
            << duration_cast<seconds>(c.Now - start).count();
    }
}

} // namespace
} // namespace Vantrel::Testing
