#pragma once

#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "data/tables/ProductDisplayType.h"
#include "match/core/backend/BattlePassType.h"

#include <vector>

namespace frontend
{
class LayoutComponents;
}

namespace Vantrel::Engine
{
struct UserData;
namespace Data
{
class DataStore;
struct ContentDetailData;
} // namespace Data
} // namespace Vantrel::Engine

namespace Vantrel::UI
{

// Which products of a layout section the shop offers to the account. Every filter keeps the section's
// order and silently drops ids the product table lacks; products whose first reward or its content is
// missing from the tables are dropped by the filters that need them.
class ShopProductFilter
{
public:
    using Product = Engine::Data::RecordPtr<Engine::Data::ProductData>;
    using Products = std::vector<Product>;

    // Every product of the section that the product table holds.
    static Products Existing(const ::frontend::LayoutComponents& section,
                             const Engine::Data::DataStore& tables);
    // Special offers with purchases left (a negative limit is unlimited).
    static Products SpecialOffers(const ::frontend::LayoutComponents& section,
                                  const Engine::Data::DataStore& tables);
    // Skins no runner of the account owns, of runners the account owns.
    static Products Skins(const ::frontend::LayoutComponents& section, const Engine::Data::DataStore& tables,
                          const Engine::UserData& account);
    // Power-ups with purchases left and runner cards of runners the account does not own; nothing else.
    static Products RunnersAndItems(const ::frontend::LayoutComponents& section,
                                    const Engine::Data::DataStore& tables, const Engine::UserData& account);
    // The products of one display type (the currency section's gem and gold lists).
    static Products OfDisplayType(const ::frontend::LayoutComponents& section,
                                  const Engine::Data::DataStore& tables,
                                  Engine::Data::ProductDisplayType type);
    // The pass product for the account's pass type: a Normal pass is offered the first product granting
    // BattlePassVVIP1, a VIP pass the first granting BattlePassVVIP2; a VVIP pass is offered nothing as soon
    // as the section holds any existing product. When nothing matches, previous stays the choice.
    static Product BattlePass(const ::frontend::LayoutComponents& section,
                              const Engine::Data::DataStore& tables, Engine::BattlePassType passType,
                              Product previous);

    // The content of the product's first reward, null when the reward or its content is not in the tables.
    static const Engine::Data::ContentDetailData* FirstRewardContent(const Engine::Data::ProductData& product,
                                                                     const Engine::Data::DataStore& tables);
};

} // namespace Vantrel::UI
