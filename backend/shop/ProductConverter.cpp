/*
 * Turns each product message of the backend's catalogue into one immutable record and files the
 * records by product id. Every product passes through the same conversion, which first refuses one
 * with a missing time, then copies the plain fields, maps texts to enumeration values and derives
 * times and their display texts. A throw on one product abandons the whole table, so a caller gets
 * either the full catalogue or none of it.
 */
#include "backend/shop/ProductConverter.h"

#include "backend/shop/ProductConversionError.h"
#include "data/tables/EnumTraits.h"
#include "protocol/MessageText.h"

#include <cstdio>
#include <memory>

namespace Vantrel::Engine
{

namespace
{

// The value named exactly so, else the enumeration's first value.
template <class E> E ByName(const std::string& text)
{
    // The argument of value_or is evaluated even when the name matches, so Entries must hold at
    // least one value for every E used here.
    return Data::EnumFromName<E>(text).value_or(Data::EnumTraits<E>::Entries.front().Value);
}

Data::ProductData Converted(const commons::Product& product)
{
    // An unset message field reads as its default, so without this check a missing start or end
    // would pass as 1 January 1970.
    if (!product.has_start_time() || !product.has_end_time() || !product.has_restock_duration())
    {
        throw ProductConversionError("product '" + product.product_id() +
                                     "' lacks its start time, end time or restock duration");
    }
    Data::ProductData row;
    row.ProductId = product.product_id();
    row.NameKey = product.name_key();
    row.CurrencyType = ByName<Data::CurrencyType>(product.currency_type());
    row.Price = product.price();
    row.OriginalPrice = product.original_price();
    row.SalesPercent = product.sales_percent();
    row.BonusPercent = product.bonus_percent();
    row.IconPath = product.icon_path();
    row.DescKey = product.desc_key();
    row.RewardIds.assign(product.reward_ids().begin(), product.reward_ids().end());
    row.Label = ByName<Data::ProductLabel>(product.label());
    row.DisplayType = ByName<Data::ProductDisplayType>(product.display_type());
    row.DisplayOrder = product.display_order();
    row.RecommendedOrder = product.recommended_order();
    row.BuyLimitCount = product.buy_limit_count();
    // The instants come first because the display texts below are made from them; a time held at
    // the clock's end is also shown as that end.
    row.StartDateTime = ProductConverter::ToTimePoint(product.start_time());
    row.EndDateTime = ProductConverter::ToTimePoint(product.end_time());
    row.StartTime = ProductConverter::GeneralDateText(row.StartDateTime);
    row.EndTime = ProductConverter::GeneralDateText(row.EndDateTime);
    row.RestockDuration = Commons::MessageText::ToJson(product.restock_duration());
    row.Expiration = product.has_expiration() ? ProductConverter::ToTimePoint(product.expiration())
                                              : ProductConverter::TimePoint::max();
    row.TotalLimitCount = product.total_limit_count();
    return row;
}

} // namespace

IShopService::Catalog ProductConverter::ConvertProtobufProducts(
    const google::protobuf::RepeatedPtrField<commons::Product>& products)
{
    IShopService::Catalog table;
    table.Reserve(static_cast<size_t>(products.size()));
    for (const commons::Product& product : products)
    {
        // The conversion runs before Add, so a repeated id that also lacks a time is reported as a
        // ProductConversionError, not as a duplicate.
        table.Add(product.product_id(), std::make_shared<const Data::ProductData>(Converted(product)));
    }
    return table;
}

ProductConverter::TimePoint ProductConverter::ToTimePoint(const google::protobuf::Timestamp& timestamp)
{
    using std::chrono::duration_cast;
    using std::chrono::nanoseconds;
    using std::chrono::seconds;
    // The clock counts nanoseconds in 64 bits: about 292 years either side of 1970. The margin leaves room
    // for any nanosecond field a sender may write (an int32, so up to about 2.1 s either way).
    constexpr auto kLatest = duration_cast<seconds>(TimePoint::duration::max()).count() - 3;
    constexpr auto kEarliest = duration_cast<seconds>(TimePoint::duration::min()).count() + 3;
    if (timestamp.seconds() > kLatest)
    {
        return TimePoint::max();
    }
    if (timestamp.seconds() < kEarliest)
    {
        return TimePoint::min();
    }
    // Negative nanos are simply added: -1 s with 500,000,000 ns gives half a second before 1970.
    return TimePoint(
        duration_cast<TimePoint::duration>(seconds(timestamp.seconds()) + nanoseconds(timestamp.nanos())));
}

std::string ProductConverter::GeneralDateText(TimePoint time)
{
    using namespace std::chrono;
    // In whole seconds first: a day count taken from the nanosecond clock overflows near its ends.
    const sys_seconds whole = floor<seconds>(time);
    // Rounding down, not toward zero, keeps the time of day between 0 and 24 hours before 1970
    // too: -1 s falls on 12/31/1969 at 23:59:59.
    const sys_days day = floor<days>(whole);
    const year_month_day date{day};
    const hh_mm_ss clock{whole - day};
    char text[32];
    // 1,800,000,000 s is day 20833 plus 28,800 s, so the text reads "01/15/2027 08:00:00".
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

} // namespace Vantrel::Engine
