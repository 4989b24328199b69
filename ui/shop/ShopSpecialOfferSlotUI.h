#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/shop/ShopSpecialOfferSubSlotUI.h"
#include "ui/shop/ShopSubSlotUI.h"

#include <vector>

namespace Vantrel::UI
{

// One special offer: its name, price and time left, and one reward card per reward of the product (the
// rewards beyond the cards are not shown). It hides itself outside the product's window; a tap buys it and
// rebuilds the special-offer section.
class ShopSpecialOfferSlotUI final : public Platform::Cloneable<ShopSpecialOfferSlotUI, ShopSubSlotUI>
{
public:
    ShopSpecialOfferSlotUI() = default;
    ShopSpecialOfferSlotUI(const ShopSpecialOfferSlotUI& other) : Cloneable(other), _subSlots(other._subSlots)
    {
    }

    // Shows the card with the offer; none hides it.
    void Refresh(Product product);
    void UpdateData() override;

protected:
    ShopTabType Category() const override { return ShopTabType::SpecialOffer; }
    bool HasCountdown() const override { return true; }

private:
    std::vector<Platform::Ref<ShopSpecialOfferSubSlotUI>> _subSlots;
    VANTREL_FIELD(ShopSpecialOfferSlotUI, _subSlots);
};

} // namespace Vantrel::UI
