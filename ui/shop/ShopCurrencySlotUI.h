#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/shop/ShopSectionSlotUI.h"
#include "ui/shop/ShopSubSlotUI.h"

#include <vector>

namespace Vantrel::UI
{

// The shop's currency section: a row of gem cards and a row of gold cards, each row filled like any section.
class ShopCurrencySlotUI final : public Platform::Cloneable<ShopCurrencySlotUI>
{
public:
    ShopCurrencySlotUI() = default;
    ShopCurrencySlotUI(const ShopCurrencySlotUI& other)
        : Cloneable(other), _gemSubSlots(other._gemSubSlots), _goldSubSlots(other._goldSubSlots)
    {
    }

    void Refresh(const ShopSectionSlotUI::Products& gemProducts,
                 const ShopSectionSlotUI::Products& goldProducts)
    {
        ShopSectionSlotUI::Fill(_gemSubSlots, gemProducts);
        ShopSectionSlotUI::Fill(_goldSubSlots, goldProducts);
    }

private:
    std::vector<Platform::Ref<ShopSubSlotUI>> _gemSubSlots;
    VANTREL_FIELD(ShopCurrencySlotUI, _gemSubSlots);
    std::vector<Platform::Ref<ShopSubSlotUI>> _goldSubSlots;
    VANTREL_FIELD(ShopCurrencySlotUI, _goldSubSlots);
};

} // namespace Vantrel::UI
