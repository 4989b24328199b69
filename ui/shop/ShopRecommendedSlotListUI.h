/*
 * Picks the products that report themselves as recommended, whatever their display type, and wraps
 * each one in a record for the recommended rows.
 */
#pragma once

#include "data/tables/ProductData.h"
#include "framework/ui/ISlotUIData.h"
#include "ui/shop/ShopSlotListUIBase.h"

#include <memory>
#include <utility>

namespace Vantrel::UI
{

// The tabbed shop's recommended products (a recommended order of 0 or more).
class ShopRecommendedSlotListUI final : public ShopSlotListUIBase
{
public:
    class ShopRecommendedSlotData final : public Core::UI::ISlotUIData
    {
    public:
        explicit ShopRecommendedSlotData(Engine::Data::ProductData product) : ProductData(std::move(product))
        {
        }
        // A full copy of the product, so the record does not depend on the lifetime of the
        // reference MakeRecord was given.
        Engine::Data::ProductData ProductData;
    };

protected:
    bool Accepts(const Engine::Data::ProductData& product) const override { return product.IsRecommended(); }
    std::shared_ptr<Core::UI::ISlotUIData> MakeRecord(const Engine::Data::ProductData& product) const override
    {
        return std::make_shared<ShopRecommendedSlotData>(product);
    }
};

} // namespace Vantrel::UI
