/*
 * Builds the messages a scripted shop backend answers with, from single products and reward
 * entries up to whole answers. Product and Entry make the parts, Listed packs products into the
 * protobuf list, and CatalogAnswer and PurchaseAnswer wrap such parts. CatalogAnswer returns a
 * ready script, while PurchaseAnswer returns the bare message, so a test can still change it
 * before scripting it.
 */
#pragma once

#include "definition/common.pb.h"
#include "definition/reward.pb.h"
#include "definition/shop.pb.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/UserStateSamples.h"

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Engine::Testing
{

// Catalogue products, granted rewards and the shop's answers as the backend sends them.
class ShopSamples
{
public:
    // 2027-01-15T08:00:00Z, 2027-02-15T08:00:00Z.
    static constexpr std::int64_t kStartSeconds = 1'800'000'000;
    // 31 days of 86,400 seconds are 2,678,400, so the end is 1,802,678,400.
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
        // Calling the mutable accessor is what makes a message field present; the catalogue tests
        // clear these three one at a time to make a product incomplete.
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

    static google::protobuf::RepeatedPtrField<commons::Product> Listed(std::vector<commons::Product> products)
    {
        google::protobuf::RepeatedPtrField<commons::Product> list;
        // The vector is the function's own, so its products can be moved out; their order is kept.
        for (auto& product : products)
        {
            *list.Add() = std::move(product);
        }
        return list;
    }

    static Vantrel::Testing::CallScript CatalogAnswer(std::vector<commons::Product> products)
    {
        frontend::GetCatalogResponse answer;
        *answer.mutable_products() = Listed(std::move(products));
        return Vantrel::Testing::CallScript().Answer(answer);
    }

    // A purchase answer with an accepted account state (runner tag RUN-NEW) and these rewards.
    static frontend::PurchaseResponse PurchaseAnswer(std::vector<frontend::RewardClaimEntry> rewards)
    {
        // The tests look for this tag and level to tell the new account from the one held before
        // the purchase.
        Vantrel::Testing::UserStateSamples::Shape shape;
        shape.runnerTag = "RUN-NEW";
        shape.mmr = 250.0f;
        shape.accountLevel = 9;
        frontend::PurchaseResponse answer;
        *answer.mutable_userstate() = Vantrel::Testing::UserStateSamples::Accepted(shape);
        for (auto& reward : rewards)
        {
            *answer.add_rewardclaims() = std::move(reward);
        }
        return answer;
    }
};

} // namespace Vantrel::Engine::Testing
