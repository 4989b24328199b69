#pragma once

#include "definition/common.pb.h"
#include "definition/reward.pb.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Testing
{

// Catalogue products and granted rewards as the backend sends them.
class ShopSamples
{
public:
    // 2027-01-15T08:00:00Z, 2027-02-15T08:00:00Z.
    static constexpr std::int64_t kStartSeconds = 1'800'000'000;
    static constexpr std::int64_t kEndSeconds = kStartSeconds + 31 * 86'400;

    ShopSamples() = delete;

    // A product with its start, end and restock time (a day), priced in gold unless `currency` says else.
    static commons::Product Product(const std::string& id, const std::string& rewardId = "reward-gold",
                                    const std::string& nameKey = "shop_gold_name",
                                    const std::string& currency = "Gold")
    {
        commons::Product product;
        product.set_product_id(id);
        product.set_name_key(nameKey);
        product.set_currency_type(currency);
        product.set_price(120.0);
        product.add_reward_ids(rewardId);
        product.mutable_start_time()->set_seconds(kStartSeconds);
        product.mutable_end_time()->set_seconds(kEndSeconds);
        product.mutable_restock_duration()->set_seconds(86'400);
        return product;
    }

    static frontend::RewardClaimEntry Entry(const std::string& contentId, std::int32_t amount)
    {
        frontend::RewardClaimEntry entry;
        entry.set_contentid(contentId);
        entry.set_amount(amount);
        return entry;
    }
};

} // namespace Vantrel::Engine::Testing
