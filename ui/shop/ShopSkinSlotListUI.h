#pragma once

#include "data/tables/ProductData.h"
#include "framework/ui/ISlotUIData.h"
#include "ui/shop/ShopSlotListUIBase.h"

#include <memory>
#include <utility>

namespace Vantrel::UI
{

// The tabbed shop's skin products, leaving out every product of which one skin is already owned by one of
// the account's runners (a bundle goes as soon as any of its skins is owned).
class ShopSkinSlotListUI final : public ShopSlotListUIBase
{
public:
    class ShopSkinSlotData final : public Core::UI::ISlotUIData
    {
    public:
        explicit ShopSkinSlotData(Engine::Data::ProductData product) : ProductData(std::move(product)) {}
        Engine::Data::ProductData ProductData;
    };

    // A skin product none of whose rewards is a skin one of the account's runners owns.
    static bool Offers(const Engine::Data::ProductData& product);

protected:
    bool Accepts(const Engine::Data::ProductData& product) const override { return Offers(product); }
    std::shared_ptr<Core::UI::ISlotUIData> MakeRecord(const Engine::Data::ProductData& product) const override
    {
        return std::make_shared<ShopSkinSlotData>(product);
    }
};

} // namespace Vantrel::UI
