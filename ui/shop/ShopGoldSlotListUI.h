/*
 * Picks the gold products for the tabbed shop and wraps each accepted one in a record that a
 * ShopGoldSlotUI row is typed on.
 */
#pragma once

#include "data/tables/ProductData.h"
#include "data/tables/ProductDisplayType.h"
#include "framework/ui/ISlotUIData.h"
#include "ui/shop/ShopSlotListUIBase.h"

#include <memory>
#include <utility>

namespace Vantrel::UI
{

// The tabbed shop's gold products.
class ShopGoldSlotListUI final : public ShopSlotListUIBase
{
public:
    class ShopGoldSlotData final : public Core::UI::ISlotUIData
    {
    public:
        // Taken by value and moved, so a record made from a const reference costs one copy and
        // then owns its product independently of the source.
        explicit ShopGoldSlotData(Engine::Data::ProductData product) : ProductData(std::move(product)) {}
        Engine::Data::ProductData ProductData;
    };

protected:
    bool Accepts(const Engine::Data::ProductData& product) const override
    {
        return product.DisplayType == Engine::Data::ProductDisplayType::Gold;
    }
    std::shared_ptr<Core::UI::ISlotUIData> MakeRecord(const Engine::Data::ProductData& product) const override
    {
        return std::make_shared<ShopGoldSlotData>(product);
    }
};

} // namespace Vantrel::UI
