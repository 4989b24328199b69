#pragma once

#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shop/ShopTodayItemSubSlotUI.h"

#include <vector>

namespace Vantrel::UI
{

// The shop's today-item section: card k shows product k; the cards beyond the products are hidden, and
// without products the whole section hides itself.
class ShopTodayItemSlotUI final : public Platform::Cloneable<ShopTodayItemSlotUI>
{
public:
    using Products = std::vector<Engine::Data::RecordPtr<Engine::Data::ProductData>>;

    ShopTodayItemSlotUI() = default;
    ShopTodayItemSlotUI(const ShopTodayItemSlotUI& other)
        : Cloneable(other), _subSlots(other._subSlots), _bgImage(other._bgImage), _titleText(other._titleText)
    {
    }

    void Refresh(const Products& productsData);

    const std::vector<Platform::Ref<ShopTodayItemSubSlotUI>>& SubSlots() const { return _subSlots; }

private:
    std::vector<Platform::Ref<ShopTodayItemSubSlotUI>> _subSlots;
    VANTREL_FIELD(ShopTodayItemSlotUI, _subSlots);
    Platform::Ref<Platform::Image> _bgImage;
    VANTREL_FIELD(ShopTodayItemSlotUI, _bgImage);
    Platform::Ref<Platform::Text> _titleText;
    VANTREL_FIELD(ShopTodayItemSlotUI, _titleText);
};

} // namespace Vantrel::UI
