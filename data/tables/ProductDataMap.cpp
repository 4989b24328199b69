/*
 * Binds the shop sheet's columns to ProductData and gives many optional columns a value for empty
 * cells. The time point fields and TotalLimitCount have no column here.
 */
#include "data/tables/ProductDataMap.h"

namespace Vantrel::Engine::Data
{

ProductDataMap::ProductDataMap()
{
    Map(&ProductData::ProductId).Name("product_id");
    // An empty cell leaves the offer without a platform store.
    Map(&ProductData::ProductStore).Name("store_type").EmptyValue(Data::ProductStore::None);
    Map(&ProductData::StoreProductType)
        .Name("store_product_type")
        .EmptyValue(Data::StoreProductType::Consumable);
    Map(&ProductData::NameKey).Name("name_key");
    Map(&ProductData::CurrencyType).Name("currency_type");
    // Unlike original_price on the next line, price has no empty-cell value set.
    Map(&ProductData::Price).Name("price");
    Map(&ProductData::OriginalPrice).Name("original_price").EmptyValue(0.0);
    Map(&ProductData::SalesPercent).Name("sales_per");
    Map(&ProductData::BonusPercent).Name("bonus_per");
    Map(&ProductData::IconPath).Name("icon_path").EmptyValue(std::string());
    Map(&ProductData::DescKey).Name("desc_key");
    // One cell can grant several rewards: "a, b" becomes the two ids "a" and "b".
    Map(&ProductData::RewardIds).Name("reward_ids").Separators(",").TrimElements();
    Map(&ProductData::Label).Name("label").EmptyValue(Data::ProductLabel::None);
    Map(&ProductData::DisplayType).Name("display_type").EmptyValue(Data::ProductDisplayType::None);
    Map(&ProductData::DisplayOrder).Name("display_order").EmptyValue(0);
    // Has to be negative, because IsRecommended accepts 0 and above; with 0 here, each offer with
    // a blank cell would join the recommended list.
    Map(&ProductData::RecommendedOrder).Name("recommended_order").EmptyValue(-1);
    Map(&ProductData::BuyLimitCount).Name("buy_limit_count").EmptyValue(0);
    // The three time columns are taken over as text, and a blank one becomes an empty string.
    Map(&ProductData::EndTime).Name("end_time").EmptyValue(std::string());
    Map(&ProductData::StartTime).Name("start_time").EmptyValue(std::string());
    Map(&ProductData::RestockDuration).Name("restock_duration").EmptyValue(std::string());
    Map(&ProductData::Expose).Name("expose").EmptyValue(0);
}

} // namespace Vantrel::Engine::Data
