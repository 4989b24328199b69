#pragma once

#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/shop/ShopSubSlotUI.h"

#include <vector>

namespace Vantrel::UI
{

// A shop section of product cards: card k shows product k, for every k below both the number of cards and
// the number of products; the further cards are hidden. A card that gets a product is shown again (a card
// hidden by an earlier refresh, or by its time window, comes back with its new product).
class ShopSectionSlotUI : public Platform::Cloneable<ShopSectionSlotUI>
{
public:
    using Products = std::vector<Engine::Data::RecordPtr<Engine::Data::ProductData>>;

    ShopSectionSlotUI() = default;
    ShopSectionSlotUI(const ShopSectionSlotUI& other) : Cloneable(other), _subSlots(other._subSlots) {}

    void Refresh(const Products& productsData);

    const std::vector<Platform::Ref<ShopSubSlotUI>>& SubSlots() const { return _subSlots; }

    // Fills the cards with the products, hiding the cards beyond them.
    static void Fill(const std::vector<Platform::Ref<ShopSubSlotUI>>& cards, const Products& productsData);

private:
    std::vector<Platform::Ref<ShopSubSlotUI>> _subSlots;
    VANTREL_FIELD(ShopSectionSlotUI, _subSlots);
};

} // namespace Vantrel::UI
