/*
 * Holds one shop offer as plain data: what is sold, its price, how it is shown and when it is
 * available. ProductDataMap fills most fields from the sheet, and VisitFields walks all of them
 * under their asset names. Times exist twice, as sheet text and as time points, and the column map
 * binds only the text.
 */
#pragma once

#include "data/tables/CurrencyType.h"
#include "data/tables/ProductDisplayType.h"
#include "data/tables/ProductLabel.h"
#include "data/tables/ProductStore.h"
#include "data/tables/StoreProductType.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// An offer of the shop. Store table Products, keyed by ProductId.
struct ProductData
{
    std::string ProductId;
    // The member has the same name as its type and hides it inside the struct, so the type has to
    // be written with Data::.
    Data::ProductStore ProductStore = Data::ProductStore::None;
    Data::StoreProductType StoreProductType = Data::StoreProductType::Consumable;
    std::string NameKey;
    Data::CurrencyType CurrencyType = Data::CurrencyType::Gold;
    double Price = 0.0;
    double OriginalPrice = 0.0;
    int32_t SalesPercent = 0;
    int32_t BonusPercent = 0;
    std::string IconPath;
    std::string DescKey;
    std::vector<std::string> RewardIds;
    Data::ProductLabel Label = Data::ProductLabel::None;
    Data::ProductDisplayType DisplayType = Data::ProductDisplayType::None;
    int32_t DisplayOrder = 0;
    // The default 0 already counts as recommended in IsRecommended. An offer that should stay out
    // of the list needs a negative value, which ProductDataMap sets as -1 for an empty cell.
    int32_t RecommendedOrder = 0;
    int32_t BuyLimitCount = 0;
    // Not bound by ProductDataMap, unlike BuyLimitCount, so that map leaves it at 0.
    int32_t TotalLimitCount = 0;
    // Kept as the sheet's text; an empty cell gives an empty string.
    std::string EndTime;
    std::string StartTime;
    std::string RestockDuration;
    int32_t Expose = 0;
    // These three time points start at the clock's epoch, so an unset one compares as a moment in
    // the past and not as "no limit".
    std::chrono::system_clock::time_point Expiration{};
    std::chrono::system_clock::time_point StartDateTime{};
    std::chrono::system_clock::time_point EndDateTime{};

    // A recommended order of 0 or more puts the offer in the recommended list.
    bool IsRecommended() const { return RecommendedOrder >= 0; }

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        // Self may be const or not, so one list serves visitors that read and visitors that write.
        // A new field must be added here as well, in its declared place, or visitors will not see
        // it.
        visit("ProductId", self.ProductId);
        // The asset name can differ from the sheet column: this field is "store_type" in
        // ProductDataMap.
        visit("ProductStore", self.ProductStore);
        visit("StoreProductType", self.StoreProductType);
        visit("NameKey", self.NameKey);
        visit("CurrencyType", self.CurrencyType);
        visit("Price", self.Price);
        visit("OriginalPrice", self.OriginalPrice);
        visit("SalesPercent", self.SalesPercent);
        visit("BonusPercent", self.BonusPercent);
        visit("IconPath", self.IconPath);
        visit("DescKey", self.DescKey);
        visit("RewardIds", self.RewardIds);
        visit("Label", self.Label);
        visit("DisplayType", self.DisplayType);
        visit("DisplayOrder", self.DisplayOrder);
        visit("RecommendedOrder", self.RecommendedOrder);
        visit("BuyLimitCount", self.BuyLimitCount);
        visit("TotalLimitCount", self.TotalLimitCount);
        visit("EndTime", self.EndTime);
        visit("StartTime", self.StartTime);
        visit("RestockDuration", self.RestockDuration);
        visit("Expose", self.Expose);
        visit("Expiration", self.Expiration);
        visit("StartDateTime", self.StartDateTime);
        visit("EndDateTime", self.EndDateTime);
    }
};

} // namespace Vantrel::Engine::Data
