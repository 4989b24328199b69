/*
 * Turns a layout section, which holds only product ids, into the list of product records the shop
 * may offer. The public filters that return lists all run through Kept, which resolves the ids and
 * applies a predicate, while BattlePass walks the result of Existing and picks a single product.
 * Predicates that depend on what a product grants look at its first reward alone. Nothing is
 * cached: tables and account are read anew on each call, so a list reflects ownership and limits
 * at the time it was built.
 */
#include "ui/shop/ShopProductFilter.h"

#include "data/tables/ContentDetailData.h"
#include "data/tables/ContentType.h"
#include "data/tables/DataStore.h"
#include "data/tables/RewardData.h"
#include "definition/shop.pb.h"
#include "match/core/backend/UserData.h"

#include <algorithm>

namespace Vantrel::UI
{

namespace
{
using Engine::Data::ContentType;

// Only the front reward id counts, so a bundle is judged by its first entry and later rewards
// never influence a filter. Null covers both a product without rewards and an id the reward table
// lacks.
const Engine::Data::RewardData* FirstReward(const Engine::Data::ProductData& product,
                                            const Engine::Data::DataStore& tables)
{
    if (product.RewardIds.empty())
    {
        return nullptr;
    }
    const auto* reward = tables.RewardData().Find(product.RewardIds.front());
    return reward != nullptr ? reward->get() : nullptr;
}

bool OwnsRunner(const Engine::UserData& account, int32_t heroId)
{
    return std::any_of(account.Heroes.begin(), account.Heroes.end(),
                       [heroId](const Engine::UserHero& hero) { return hero.HeroId == heroId; });
}

// Searches the skins of every hero on the account, not just the hero the skin belongs to, so the
// caller needs no runner id to ask.
bool OwnsSkin(const Engine::UserData& account, int32_t skinId)
{
    return std::any_of(account.Heroes.begin(), account.Heroes.end(),
                       [skinId](const Engine::UserHero& hero) {
                           return std::find(hero.OwnedSkinIds.begin(), hero.OwnedSkinIds.end(), skinId) !=
                                  hero.OwnedSkinIds.end();
                       });
}

// Walks the section once and appends in order, so a product id listed twice is kept twice.
template <typename Keep>
ShopProductFilter::Products Kept(const ::frontend::LayoutComponents& section,
                                 const Engine::Data::DataStore& tables, Keep keep)
{
    ShopProductFilter::Products kept;
    for (const ::frontend::LayoutComponent& entry : section.components())
    {
        // Find yields a pointer to the stored record pointer, so both levels are tested before
        // keep receives the product by reference.
        const ShopProductFilter::Product* product = tables.Products().Find(entry.productid());
        if (product != nullptr && *product != nullptr && keep(**product))
        {
            kept.push_back(*product);
        }
    }
    return kept;
}
} // namespace

const Engine::Data::ContentDetailData*
ShopProductFilter::FirstRewardContent(const Engine::Data::ProductData& product,
                                      const Engine::Data::DataStore& tables)
{
    const Engine::Data::RewardData* reward = FirstReward(product, tables);
    if (reward == nullptr)
    {
        return nullptr;
    }
    const auto* content = tables.ContentData().Find(reward->ContentId);
    return content != nullptr ? content->get() : nullptr;
}

ShopProductFilter::Products ShopProductFilter::Existing(const ::frontend::LayoutComponents& section,
                                                        const Engine::Data::DataStore& tables)
{
    return Kept(section, tables, [](const Engine::Data::ProductData&) { return true; });
}

ShopProductFilter::Products ShopProductFilter::SpecialOffers(const ::frontend::LayoutComponents& section,
                                                             const Engine::Data::DataStore& tables)
{
    // Zero means sold out. Limits of 3 and -1 both pass, so the test must stay "not zero" rather
    // than "above zero", which would drop the unlimited offers.
    return Kept(section, tables,
                [](const Engine::Data::ProductData& product) { return product.BuyLimitCount != 0; });
}

ShopProductFilter::Products ShopProductFilter::Skins(const ::frontend::LayoutComponents& section,
                                                     const Engine::Data::DataStore& tables,
                                                     const Engine::UserData& account)
{
    return Kept(section, tables,
                [&](const Engine::Data::ProductData& product)
                {
                    // The reward's ContentId is used directly as the skin id; the content table is
                    // not consulted here.
                    const Engine::Data::RewardData* reward = FirstReward(product, tables);
                    if (reward == nullptr || OwnsSkin(account, reward->ContentId))
                    {
                        return false;
                    }
                    // SkinIds leads from a skin to the id of its runner. A skin without an entry
                    // is dropped, as its runner cannot be checked for ownership.
                    const int32_t* runner = tables.SkinIds().Find(reward->ContentId);
                    return runner != nullptr && OwnsRunner(account, *runner);
                });
}

ShopProductFilter::Products ShopProductFilter::RunnersAndItems(const ::frontend::LayoutComponents& section,
                                                               const Engine::Data::DataStore& tables,
                                                               const Engine::UserData& account)
{
    return Kept(section, tables,
                [&](const Engine::Data::ProductData& product)
                {
                    // The content type decides which rule applies, so a product whose content
                    // cannot be found has no rule and is dropped.
                    const Engine::Data::ContentDetailData* content = FirstRewardContent(product, tables);
                    if (content == nullptr)
                    {
                        return false;
                    }
                    switch (content->ContentType)
                    {
                    case ContentType::PowerUp:
                        return product.BuyLimitCount != 0;
                    case ContentType::RunnerCard:
                        // For a runner card the content's ID is compared with the account's hero
                        // ids, so a card disappears from the list once its runner is owned.
                        return !OwnsRunner(account, content->ID);
                    default:
                        return false;
                    }
                });
}

ShopProductFilter::Products ShopProductFilter::OfDisplayType(const ::frontend::LayoutComponents& section,
                                                             const Engine::Data::DataStore& tables,
                                                             Engine::Data::ProductDisplayType type)
{
    return Kept(section, tables,
                [type](const Engine::Data::ProductData& product) { return product.DisplayType == type; });
}

ShopProductFilter::Product ShopProductFilter::BattlePass(const ::frontend::LayoutComponents& section,
                                                         const Engine::Data::DataStore& tables,
                                                         Engine::BattlePassType passType, Product previous)
{
    // The list is a temporary that lives as long as the loop, so the chosen record pointer is
    // returned by value.
    for (const Product& product : Existing(section, tables))
    {
        // Tested inside the loop, so with no existing product a VVIP pass gets previous back
        // instead of null.
        if (passType == Engine::BattlePassType::VVIP)
        {
            return nullptr;
        }
        const Engine::Data::ContentDetailData* content = FirstRewardContent(*product, tables);
        if (content == nullptr)
        {
            continue;
        }
        // The first match wins. For a Normal pass and first rewards of PowerUp, BattlePassVVIP2
        // and BattlePassVVIP1 in that order, the first two are passed over and the third product
        // is returned.
        if ((passType == Engine::BattlePassType::Normal &&
             content->ContentType == ContentType::BattlePassVVIP1) ||
            (passType == Engine::BattlePassType::VIP && content->ContentType == ContentType::BattlePassVVIP2))
        {
            return product;
        }
    }
    return previous;
}

} // namespace Vantrel::UI
