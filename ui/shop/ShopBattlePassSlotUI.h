#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/shop/ShopSubSlotUI.h"

namespace Vantrel::UI
{

// The pass product the shop offers this account: its picture and the time to its end, counted down every
// frame without a window check (past the end it shows "0D0H0M" and stays). A tap opens the pass product
// popup; none hides the card.
class ShopBattlePassSlotUI final : public Platform::Cloneable<ShopBattlePassSlotUI, ShopSubSlotUI>
{
public:
    static constexpr const char* kProductPopup =
        "Vantrel::UI::Lobby::BattlePass::BattlePassProductPopupUI, Vantrel";

    void Refresh(Product product);
    void UpdateData() override;

protected:
    void Update() override;
    void Tap(const Engine::Data::ProductData& product) override;
};

} // namespace Vantrel::UI
