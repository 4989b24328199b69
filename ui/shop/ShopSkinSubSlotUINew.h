#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/shop/ShopSubSlotUI.h"

namespace Vantrel::UI
{

// A card of the runner-skin section: counts down to the product's end, hides itself outside its window, and
// a tap opens the preview of the skin its first reward grants, with the product.
class ShopSkinSubSlotUINew final : public Platform::Cloneable<ShopSkinSubSlotUINew, ShopSubSlotUI>
{
protected:
    ShopTabType Category() const override { return ShopTabType::RunnerSkin; }
    bool HasCountdown() const override { return true; }
    void Tap(const Engine::Data::ProductData& product) override;
};

} // namespace Vantrel::UI
