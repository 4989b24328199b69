/*
 * Feeds protobuf product lists to ProductConverter and checks the catalogue that comes out: enum
 * names, copied fields, times, order and refusal. Tests start from a ShopSamples product, change
 * the fields they are about, wrap the result with Listed and, for a single product, read the row
 * back through Only. Names that are not recognised fall back to the value 0, whereas a repeated id
 * or a missing required time makes the whole conversion throw.
 */
#include "ShopSamples.h"

#include "backend/shop/ProductConversionError.h"
#include "backend/shop/ProductConverter.h"
#include "data/tables/DuplicateKeyException.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Catalog = IShopService::Catalog;

// Takes the vector by value so that the products can be moved into the repeated field; their order
// is kept, which the order test relies on.
google::protobuf::RepeatedPtrField<commons::Product> Listed(std::vector<commons::Product> products)
{
    google::protobuf::RepeatedPtrField<commons::Product> list;
    for (auto& product : products)
    {
        *list.Add() = std::move(product);
    }
    return list;
}

// The reference points at a row the catalogue holds, so the catalogue has to outlive it; callers
// keep it in a local. EXPECT is used because gtest's ASSERT macros need a function returning void.
const Data::ProductData& Only(const Catalog& catalog)
{
    EXPECT_EQ(catalog.Count(), 1);
    return *catalog.begin()->second;
}

// ---- names read exactly ----------------------------------------------------------------------------------

struct NameRow
{
    const char* name;
    std::function<void(commons::Product&)> set;
    // Reads the one enum that `set` changed, as an int, so that rows for three different enums fit
    // one type.
    std::function<int(const Data::ProductData&)> read;
    int expected;
};

// gtest finds this by argument-dependent lookup and prints the row's name; otherwise it would dump
// the struct's bytes.
void PrintTo(const NameRow& row, std::ostream* os)
{
    *os << row.name;
}

class ProductNames : public ::testing::TestWithParam<NameRow>
{
};

TEST_P(ProductNames, ReadByExactNameElseTheFirstValue)
{
    commons::Product product = ShopSamples::Product("p");
    GetParam().set(product);
    const Catalog catalog = ProductConverter::ConvertProtobufProducts(Listed({product}));
    EXPECT_EQ(GetParam().read(Only(catalog)), GetParam().expected);
}

int Currency(const Data::ProductData& row)
{
    return static_cast<int>(row.CurrencyType);
}
int Label(const Data::ProductData& row)
{
    return static_cast<int>(row.Label);
}
int Display(const Data::ProductData& row)
{
    return static_cast<int>(row.DisplayType);
}

// Matching neither folds case nor trims: "Gem" gives 1 but "gem" gives 0, and "Cash" gives 2 but
// "Cash " with a trailing space gives 0. The numbers pin the enum values themselves, so
// renumbering an enum breaks these rows.
INSTANTIATE_TEST_SUITE_P(
    CurrencyLabelDisplay, ProductNames,
    ::testing::Values(
        NameRow{"Gem", [](auto& p) { p.set_currency_type("Gem"); }, Currency, 1},
        NameRow{"Cash", [](auto& p) { p.set_currency_type("Cash"); }, Currency, 2},
        NameRow{"RunnerMaterial", [](auto& p) { p.set_currency_type("RunnerMaterial"); }, Currency, 3},
        NameRow{"LowerCaseGem", [](auto& p) { p.set_currency_type("gem"); }, Currency, 0},
        NameRow{"CashWithSpace", [](auto& p) { p.set_currency_type("Cash "); }, Currency, 0},
        NameRow{"EmptyCurrency", [](auto& p) { p.set_currency_type(""); }, Currency, 0},
        NameRow{"Hot", [](auto& p) { p.set_label("Hot"); }, Label, 2},
        NameRow{"Sale", [](auto& p) { p.set_label("Sale"); }, Label, 3},
        NameRow{"LowerCaseHot", [](auto& p) { p.set_label("hot"); }, Label, 0},
        NameRow{"UnknownLabel", [](auto& p) { p.set_label("Limited"); }, Label, 0},
        NameRow{"LootBox", [](auto& p) { p.set_display_type("LootBox"); }, Display, 3},
        NameRow{"BoxTicket", [](auto& p) { p.set_display_type("BoxTicket"); }, Display, 13},
        NameRow{"TodayOfferVIPFree", [](auto& p) { p.set_display_type("TodayOfferVIPFree"); }, Display, 12},
        NameRow{"OtherCaseLootBox", [](auto& p) { p.set_display_type("Lootbox"); }, Display, 0},
        NameRow{"EmptyDisplay", [](auto& p) { p.set_display_type(""); }, Display, 0}),
    [](const ::testing::TestParamInfo<NameRow>& info) { return std::string(info.param.name); });

// ---- the record's fields and times -----------------------------------------------------------------------

TEST(ProductRecord, CopiesEveryFieldAndWritesTheTimesAsTexts)
{
    commons::Product product = ShopSamples::Product("gold-100", "reward-a");
    product.add_reward_ids("reward-b");
    product.set_name_key("shop_gold_name");
    product.set_price(99.5);
    product.set_original_price(150.0);
    product.set_sales_percent(33);
    product.set_bonus_percent(10);
    product.set_icon_path("Shop/Gold");
    product.set_desc_key("shop_gold_desc");
    product.set_display_order(4);
    product.set_recommended_order(-1);
    product.set_buy_limit_count(-1);
    product.set_total_limit_count(7);
    product.mutable_restock_duration()->set_seconds(5400);
    product.mutable_restock_duration()->set_nanos(500'000'000);
    // A minute after the end time, so that a mix-up of the two fields would show.
    product.mutable_expiration()->set_seconds(ShopSamples::kEndSeconds + 60);

    const Catalog catalog = ProductConverter::ConvertProtobufProducts(Listed({product}));
    const Data::ProductData& row = Only(catalog);
    EXPECT_EQ(catalog.begin()->first, "gold-100");
    EXPECT_EQ(row.ProductId, "gold-100");
    EXPECT_EQ(row.NameKey, "shop_gold_name");
    EXPECT_EQ(row.Price, 99.5);
    EXPECT_EQ(row.OriginalPrice, 150.0);
    EXPECT_EQ(row.SalesPercent, 33);
    EXPECT_EQ(row.BonusPercent, 10);
    EXPECT_EQ(row.IconPath, "Shop/Gold");
    EXPECT_EQ(row.DescKey, "shop_gold_desc");
    EXPECT_EQ(row.RewardIds, (std::vector<std::string>{"reward-a", "reward-b"}));
    EXPECT_EQ(row.DisplayOrder, 4);
    // -1 is copied unchanged and counts as not recommended.
    EXPECT_EQ(row.RecommendedOrder, -1);
    EXPECT_FALSE(row.IsRecommended());
    EXPECT_EQ(row.BuyLimitCount, -1);
    EXPECT_EQ(row.TotalLimitCount, 7);
    EXPECT_EQ(row.StartDateTime.time_since_epoch(), std::chrono::seconds(ShopSamples::kStartSeconds));
    EXPECT_EQ(row.EndDateTime.time_since_epoch(), std::chrono::seconds(ShopSamples::kEndSeconds));
    EXPECT_EQ(row.StartTime, "01/15/2027 08:00:00");
    EXPECT_EQ(row.EndTime, "02/15/2027 08:00:00");
    // 5400 s and 500,000,000 ns become one decimal number of seconds with three fraction digits.
    // The quotes belong to the text, as in protobuf's JSON form of a duration.
    EXPECT_EQ(row.RestockDuration, "\"5400.500s\"");
    EXPECT_EQ(row.Expiration.time_since_epoch(), std::chrono::seconds(ShopSamples::kEndSeconds + 60));
}

TEST(ProductRecord, AnAbsentExpirationIsTheLatestTime)
{
    const Catalog catalog = ProductConverter::ConvertProtobufProducts(Listed({ShopSamples::Product("p")}));
    // With the latest time, a comparison against the present finds the product not yet expired, so
    // no separate flag for "never" is needed.
    EXPECT_EQ(Only(catalog).Expiration, ProductConverter::TimePoint::max());
}

// An offer "until further notice" comes with a far date; the clock's range ends in 2262, and the date must
// not wrap into the past.
TEST(ProductRecord, TimesBeyondTheClocksRangeAreHeldAtItsEnds)
{
    // A signed 64-bit count of nanoseconds reaches about 9.22 billion seconds either side of 1970.
    // The 253 billion set here would overflow when multiplied by 1,000,000,000, so the limit has
    // to be applied before the conversion.
    commons::Product product = ShopSamples::Product("p");
    product.mutable_end_time()->set_seconds(253'402'300'799);   // 9999-12-31T23:59:59Z
    product.mutable_start_time()->set_seconds(-62'135'596'800); // 0001-01-01T00:00:00Z
    product.mutable_expiration()->set_seconds(253'402'300'799);
    const Catalog catalog = ProductConverter::ConvertProtobufProducts(Listed({product}));
    EXPECT_EQ(Only(catalog).EndDateTime, ProductConverter::TimePoint::max());
    EXPECT_EQ(Only(catalog).Expiration, ProductConverter::TimePoint::max());
    EXPECT_EQ(Only(catalog).StartDateTime, ProductConverter::TimePoint::min());
    EXPECT_GT(Only(catalog).EndDateTime, Only(catalog).StartDateTime);
    // The texts are made from the held times, not from the dates sent. Fractions round down, also
    // before 1970: the earliest time is about -9223372036.85 s, which becomes -9223372037 and so
    // ends in :43, where rounding towards zero would give :44.
    EXPECT_EQ(Only(catalog).StartTime, "09/21/1677 00:12:43");
    EXPECT_EQ(Only(catalog).EndTime, "04/11/2262 23:47:16");
}

TEST(ProductRecord, KeepsTheListOrder)
{
    const Catalog catalog = ProductConverter::ConvertProtobufProducts(
        Listed({ShopSamples::Product("zeta"), ShopSamples::Product("alpha"), ShopSamples::Product("mid")}));
    // Sorting by id would give alpha, mid, zeta, so this fails if the catalogue ever becomes a
    // sorted map.
    EXPECT_EQ(catalog.Keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

// ---- catalogues that cannot be filed ---------------------------------------------------------------------

struct RefusedRow
{
    const char* name;
    std::function<void(commons::Product&)> spoil; // applied to the second of two products
    bool duplicate;                               // the second product repeats the first's id
};

void PrintTo(const RefusedRow& row, std::ostream* os)
{
    *os << row.name;
}

class RefusedCatalogue : public ::testing::TestWithParam<RefusedRow>
{
};

TEST_P(RefusedCatalogue, FailsAsAWhole)
{
    commons::Product second = ShopSamples::Product(GetParam().duplicate ? "first" : "second");
    // The DuplicateId row has an empty function here, and calling that would throw
    // std::bad_function_call.
    if (GetParam().spoil)
    {
        GetParam().spoil(second);
    }
    // The first product is valid, so the throw shows that one bad entry refuses the list instead
    // of being skipped.
    const auto list = Listed({ShopSamples::Product("first"), second});
    if (GetParam().duplicate)
    {
        EXPECT_THROW(ProductConverter::ConvertProtobufProducts(list), Data::DuplicateKeyException);
    }
    else
    {
        // EXPECT_THROW also fails on an exception of an unrelated type, so the two branches keep a
        // repeated id apart from an incomplete product.
        EXPECT_THROW(ProductConverter::ConvertProtobufProducts(list), ProductConversionError);
    }
}

// Clearing a message field makes it absent, which is different from a time of zero. Start, end and
// restock duration are required; expiration is not among these rows because its absence is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    DuplicateOrIncomplete, RefusedCatalogue,
    ::testing::Values(RefusedRow{"DuplicateId", {}, true},
                      RefusedRow{"NoStart", [](auto& p) { p.clear_start_time(); }, false},
                      RefusedRow{"NoEnd", [](auto& p) { p.clear_end_time(); }, false},
                      RefusedRow{"NoRestock", [](auto& p) { p.clear_restock_duration(); }, false}),
    [](const ::testing::TestParamInfo<RefusedRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
