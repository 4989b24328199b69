/*
 * Puts one product on a slot and carries its purchase from the button press to the screen refresh.
 * ShowPrice stores the product, and a later press buys whatever is stored at that moment, so the
 * slot needs no other argument. When the purchase calls back, OnAfterPurchase brings the screens
 * showing pass state up to date.
 */
#include "ui/rewards/BattlePassProductSlotUI.h"

#include "backend/shop/IAPManager.h"
#include "data/tables/EnumTraits.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "ui/rewards/BattlePassProductPopupUI.h"
#include "ui/rewards/BattlePassUI.h"
#include "ui/shop/ShopUI.h"

#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

void BattlePassProductSlotUI::Awake()
{
    if (Platform::Button* button = _btnPurchase.Get())
    {
        _purchaseListener = button->OnClick().AddListener([this] { OnClickPurchase(); });
        _listening = true;
    }
}

void BattlePassProductSlotUI::OnDestroy()
{
    // The id names a listener only once Awake has added one, so _listening guards the removal as
    // well as the button check.
    if (Platform::Button* button = _btnPurchase.Get(); button != nullptr && _listening)
    {
        button->OnClick().RemoveListener(_purchaseListener);
    }
    _listening = false;
}

void BattlePassProductSlotUI::ShowPrice(Engine::Data::RecordPtr<Engine::Data::ProductData> product)
{
    _product = std::move(product);
    const bool offered = _product != nullptr;
    // The whole object is switched off without a product. The return below must stay ahead of the
    // lines that dereference _product.
    gameObject().SetActive(offered);
    if (Platform::Button* button = _btnPurchase.Get())
    {
        button->SetInteractable(offered);
    }
    if (!offered)
    {
        return;
    }
    Core::DebugPrint::Log("ShowPrice",
                          Tools::CompositeFormat::Format(
                              "{0} : {1}/{2}", _product->ProductId,
                              std::string(Engine::Data::EnumName(_product->CurrencyType)), _product->Price));
    if (Platform::Text* price = _txtPrice.Get())
    {
        price->SetText(Tools::CompositeFormat::Format("{0}", _product->Price));
    }
}

void BattlePassProductSlotUI::OnClickPurchase()
{
    if (_product == nullptr)
    {
        return;
    }
    Core::DebugPrint::Log(kLogTag, "Try purchase " + _product->ProductId);
    // The purchase can outlast the slot, so the callback holds a Ref and does nothing when it no
    // longer resolves.
    const Platform::Ref<BattlePassProductSlotUI> self(this);
    Engine::IAPManager::Instance()
        .PurchaseProduct(_product->ProductId,
                         [self]
                         {
                             if (BattlePassProductSlotUI* slot = self.Get())
                             {
                                 slot->OnAfterPurchase();
                             }
                         })
        .Forget();
}

void BattlePassProductSlotUI::OnAfterPurchase()
{
    // The callback may arrive when the UI manager is already gone; there is then nothing to
    // refresh.
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    Core::UIManager& screens = Core::UIManager::Instance();
    screens.RefreshUI<BattlePassUI>();
    screens.RefreshUI<BattlePassProductPopupUI>();
    if (ShopUI* shop = screens.GetUI<ShopUI>())
    {
        shop->Refresh();
        shop->RefreshBattlePassCategory();
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
