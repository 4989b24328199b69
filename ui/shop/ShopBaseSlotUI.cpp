/*
 * Binds a product record to a recycled shop row, redraws the row's widgets from it and turns a tap
 * into a refusal, a question or a purchase. ApplyData hands the record's product to UpdateData,
 * which keeps the copy that the drawing steps, the per-frame countdown and the tap all read. A tap
 * runs through its checks in a fixed order, and the first one that applies ends it. Purchases run
 * as detached tasks through IAPManager, while a yes to the charge question opens a tab of
 * ShopUIOld.
 */
#include "ui/shop/ShopBaseSlotUI.h"

#include "backend/shop/IAPManager.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/CurrencyTypeExtension.h"
#include "data/tables/ProductLabel.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/tools/TimeUtils.h"
#include "framework/ui/UIManager.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/shop/ShopPurchaseCheck.h"
#include "ui/shop/ShopSubSlotUI.h"
#include "ui/shop/ShopUI.h"

#include <utility>

namespace Vantrel::UI
{

namespace
{
using Engine::Data::CurrencyType;
using Engine::Data::LocalizationKey;

std::string RowText(const std::string& key)
{
    return Engine::Data::LocalizationManager::Instance().Get(key);
}

void RowNotice(const std::string& message)
{
    AnnouncementUI::Open(message).Forget();
}

// An unset reference is skipped, so a row layout may leave out any of these objects.
void RowShow(const Platform::Ref<Platform::GameObject>& object, bool shown)
{
    if (Platform::GameObject* o = object.Get())
    {
        o->SetActive(shown);
    }
}

template <class W> void RowShowWidget(const Platform::Ref<W>& widget, bool shown)
{
    if (W* w = widget.Get())
    {
        w->gameObject().SetActive(shown);
    }
}

void RowWrite(const Platform::Ref<Platform::Text>& text, const std::string& value)
{
    if (Platform::Text* t = text.Get())
    {
        t->SetText(value);
    }
}

// Gives a null sprite when there is no current atlas manager.
std::shared_ptr<Platform::Sprite> RowSprite(const std::string& name)
{
    const Core::AtlasManager* atlases = Core::AtlasManager::Current();
    return atlases != nullptr ? atlases->GetSprite(name) : nullptr;
}

// The charge question's yes: the tabbed shop on the currency's tab.
void OpenLegacyShopTab(ShopUIOld::ShopTabType tab)
{
    // HasInstance is asked first, so a scene without a UI manager ends in the warning below and
    // Instance is not called.
    ShopUIOld* shop =
        Core::UIManager::HasInstance() ? Core::UIManager::Instance().GetUI<ShopUIOld>() : nullptr;
    if (shop == nullptr)
    {
        Core::DebugPrint::LogWarning(ShopUIOld::kLogTag, "the scene holds no tabbed shop");
        return;
    }
    shop->OpenTab(tab);
}
} // namespace

template <class T> void ShopBaseSlotUI<T>::Awake()
{
    if (Platform::Button* button = _slotBaseData.SlotButton.Get())
    {
        _clickListener = button->OnClick().AddListener([this] { OnClickSlot(); });
        _wired = true;
    }
}

template <class T> void ShopBaseSlotUI<T>::OnDestroy()
{
    // Without a button in Awake no listener was added and _clickListener holds no real id, so
    // there is nothing to remove.
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* button = _slotBaseData.SlotButton.Get())
    {
        button->OnClick().RemoveListener(_clickListener);
    }
    _wired = false;
}

template <class T> void ShopBaseSlotUI<T>::Update()
{
    if (_productData)
    {
        UpdateExpiration();
    }
}

template <class T> void ShopBaseSlotUI<T>::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    Core::UI::VTScrollSlotUIBase<T>::ApplyData(data);
    // A null record skips the redraw, and the row keeps the product it had.
    if (this->_slotData)
    {
        UpdateData(this->_slotData->ProductData);
    }
}

template <class T> void ShopBaseSlotUI<T>::UpdateData(const Engine::Data::ProductData& productData)
{
    _productData = productData;
    SetPriceText(productData);
    SetProductInfo(productData);
    SetCurrencySprite(productData.CurrencyType);
    // SetLabel needs the plain price that SetPriceText has just written, because a sale wraps it
    // in colour markup. Rewriting the price on each bind also keeps the markup from nesting when
    // the row is reused. Without a price widget the label gets an empty string.
    const Platform::Text* price = _slotBaseData.PriceText.Get();
    SetLabel(price != nullptr ? price->GetText() : std::string());
    SetExpiration();
    SetBuyLimitCount();
}

template <class T> void ShopBaseSlotUI<T>::SetPriceText(const Engine::Data::ProductData& productData)
{
    RowWrite(_slotBaseData.PriceText, ShopPurchaseCheck::PriceText(productData.Price));
}

template <class T> void ShopBaseSlotUI<T>::SetProductInfo(const Engine::Data::ProductData& productData)
{
    RowWrite(_slotBaseData.DescText, RowText(productData.NameKey));
    if (Platform::Image* picture = _slotBaseData.ProductImage.Get())
    {
        picture->SetSprite(RowSprite(productData.IconPath));
    }
}

template <class T> void ShopBaseSlotUI<T>::SetCurrencySprite(Engine::Data::CurrencyType currencyType)
{
    Platform::Image* icon = _slotBaseData.CurrencyImage.Get();
    if (icon == nullptr)
    {
        return;
    }
    const std::string path = Engine::Data::CurrencyTypeExtension::GetIconPath(currencyType);
    // The icon is switched both ways, since a reused row may have been hidden by an earlier
    // product whose currency has no icon.
    icon->gameObject().SetActive(!path.empty());
    if (!path.empty())
    {
        icon->SetSprite(RowSprite(path));
    }
}

template <class T> void ShopBaseSlotUI<T>::SetLabel(const std::string& priceText)
{
    // A recycled row still shows the marks of its previous product, so all of them go off before
    // the new label picks one.
    RowShow(_slotBaseData.HotLabelImage, false);
    RowShow(_slotBaseData.SaleLabelImage, false);
    RowShow(_slotBaseData.BonusLabelImage, false);
    const Engine::Data::ProductLabel label =
        _productData ? _productData->Label : Engine::Data::ProductLabel::None;
    RowShow(_slotBaseData.DiscountLayer, label == Engine::Data::ProductLabel::Sale);
    switch (label)
    {
    case Engine::Data::ProductLabel::Bonus:
        RowShow(_slotBaseData.BonusLabelImage, true);
        break;
    case Engine::Data::ProductLabel::Hot:
        RowShow(_slotBaseData.HotLabelImage, true);
        break;
    case Engine::Data::ProductLabel::Sale:
        RowShow(_slotBaseData.SaleLabelImage, true);
        RowWrite(_slotBaseData.OriginalPriceText, ShopPurchaseCheck::PriceText(_productData->OriginalPrice));
        // Replaces the text SetPriceText wrote: a price of "100" becomes
        // "<color=green>100</color>", and a SalesPercent of 30 is written below as "-30%".
        RowWrite(_slotBaseData.PriceText, "<color=green>" + priceText + "</color>");
        RowWrite(_slotBaseData.SalePercentText, "-" + std::to_string(_productData->SalesPercent) + "%");
        break;
    case Engine::Data::ProductLabel::None:
        break;
    }
}

template <class T> void ShopBaseSlotUI<T>::SetExpiration()
{
    RowShowWidget(_slotBaseData.ExpirationText, _productData && ShopSubSlotUI::HasExpiration(*_productData));
}

template <class T> void ShopBaseSlotUI<T>::UpdateExpiration()
{
    Platform::Text* text = _slotBaseData.ExpirationText.Get();
    // Update calls this every frame, so a row without the widget or an expiration leaves early.
    if (text == nullptr || !_productData || !ShopSubSlotUI::HasExpiration(*_productData))
    {
        return;
    }
    const Clock::duration left = _productData->Expiration - _utcNow();
    // Only a positive remainder reaches the formatter; at exactly zero the text is already left
    // alone.
    if (left > Clock::duration::zero())
    {
        text->SetText(Tools::TimeUtils::TimeToStringDHM(left));
    }
}

template <class T> void ShopBaseSlotUI<T>::SetBuyLimitCount()
{
    Platform::Text* limit = _slotBaseData.BuyLimitCountText.Get();
    if (limit == nullptr || !_productData)
    {
        return;
    }
    const std::int32_t count = _productData->BuyLimitCount;
    // A negative count means unlimited and hides the text. Zero still shows, as none left, and
    // OnClickSlot refuses the tap: -1 hides, 0 and 3 are drawn.
    limit->gameObject().SetActive(count >= 0);
    if (count >= 0)
    {
        limit->SetText(Tools::CompositeFormat::Format(RowText(kBuyLimitCountKey), std::to_string(count)));
    }
}

template <class T> bool ShopBaseSlotUI<T>::IsPurchaseAvailable() const
{
    // The empty check comes first because the product is dereferenced after it; a row without a
    // product counts as not purchasable.
    return _productData && ShopUI::IsPurchaseAvailable(*_productData);
}

template <class T> void ShopBaseSlotUI<T>::OnClickSlot()
{
    if (!_productData)
    {
        return;
    }
    const Engine::Data::ProductData& product = *_productData;
    // Only zero is refused here. A negative, unlimited count passes on to the currency checks.
    if (product.BuyLimitCount == 0)
    {
        RowNotice(RowText(kBuyLimitExceededKey));
        return;
    }
    if (product.CurrencyType == CurrencyType::Cash)
    {
        // No store sells for real money here: nothing is asked of the backend.
        RowNotice(RowText(kNotForSaleKey));
        return;
    }
    // Currencies other than gold and gems skip both the balance check and the confirm question.
    // The purchase is detached with Forget, so the tap returns without waiting for it.
    if (product.CurrencyType != CurrencyType::Gold && product.CurrencyType != CurrencyType::Gem)
    {
        Platform::Task<void> flow = Engine::IAPManager::Instance().PurchaseProduct(product.ProductId, {});
        flow.Forget();
        return;
    }
    // From here on the currency is gold or gems, the two that OpenChargePopup has a question for.
    if (!IsPurchaseAvailable())
    {
        OpenChargePopup();
        return;
    }
    const std::string question = Tools::CompositeFormat::Format(
        Engine::Data::LocalizationKeyExtension::Get(LocalizationKey::SHOPUI_PURCHASE_PRODUCT),
        RowText(product.DescKey));
    // The row may be gone by the answer (its list rebuilt or the shop closed): then nothing happens.
    const Platform::Ref<ShopBaseSlotUI> self(this);
    CommonDialogUI::Open(
        question,
        [self]
        {
            if (ShopBaseSlotUI* row = self.Get())
            {
                row->OnPurchaseYes();
            }
        },
        [self]
        {
            if (ShopBaseSlotUI* row = self.Get())
            {
                row->OnClickNo();
            }
        });
}

// The yes callbacks capture nothing of the row, so they still work after it is gone. The empty
// last argument leaves the no answer without an action.
template <class T> void ShopBaseSlotUI<T>::OpenChargePopup()
{
    if (!_productData)
    {
        return;
    }
    switch (_productData->CurrencyType)
    {
    case CurrencyType::Gem:
        CommonDialogUI::Open(
            Engine::Data::LocalizationKeyExtension::Get(LocalizationKey::SHOPUI_NOT_ENOUGH_GEM_PRODUCT),
            [] { OpenLegacyShopTab(ShopUIOld::ShopTabType::Gem); }, {});
        return;
    case CurrencyType::Gold:
        CommonDialogUI::Open(
            Engine::Data::LocalizationKeyExtension::Get(LocalizationKey::SHOPUI_NOT_ENOUGH_GOLD_PRODUCT),
            [] { OpenLegacyShopTab(ShopUIOld::ShopTabType::Gold); }, {});
        return;
    // Other currencies have no tab to send the player to, so no question opens.
    default:
        return;
    }
}

template <class T> void ShopBaseSlotUI<T>::OnPurchaseYes()
{
    // Virtual, so a derived row can change what a yes buys while OnClickSlot keeps its checks.
    if (_productData)
    {
        Platform::Task<void> flow =
            Engine::IAPManager::Instance().PurchaseProduct(_productData->ProductId, {});
        flow.Forget();
    }
}

// The member bodies live in this file, so each record type needs a line here to match its extern
// template in the header. A new row record without one fails to link.
template class ShopBaseSlotUI<ShopGemSlotListUI::ShopGemSlotData>;
template class ShopBaseSlotUI<ShopGoldSlotListUI::ShopGoldSlotData>;
template class ShopBaseSlotUI<ShopRecommendedSlotListUI::ShopRecommendedSlotData>;
template class ShopBaseSlotUI<ShopSkinSlotListUI::ShopSkinSlotData>;

} // namespace Vantrel::UI
