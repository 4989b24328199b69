/*
 * Draws a product card, keeps its countdown running and turns taps into purchases or skin
 * previews. Refresh stores the product and calls the virtual UpdateData, which fills the widgets
 * and, for a card with a countdown, copies the product's time window; Update then compares that
 * window with the clock. Awake and OnDestroy pair the button's listener, and a click reaches the
 * virtual Tap only while a product is held. Widget references are tested before use, so a card may
 * lack some of them.
 */
#include "ui/shop/ShopSubSlotUI.h"

#include "data/localization/LocalizationManager.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/tools/TimeUtils.h"
#include "framework/ui/UIManager.h"
#include "ui/shop/ShopPurchaseCheck.h"
#include "ui/shop/ShopSkinPreviewOpener.h"
#include "ui/shop/ShopUI.h"

#include <string>

namespace Vantrel::UI
{

// Copies the widget references and the clock only. The product, the time window, the listener id
// and _wired start at their defaults, so a copy needs its own Refresh and wires the button in its
// own Awake. A new field is copied only if it is added here.
ShopSubSlotUI::ShopSubSlotUI(const ShopSubSlotUI& other)
    : Cloneable(other), _slotButton(other._slotButton), _priceText(other._priceText),
      _currencyImage(other._currencyImage), _productIcon(other._productIcon),
      _salePerText(other._salePerText), _saleLabel(other._saleLabel), _nameText(other._nameText),
      _expirationLabel(other._expirationLabel), _expirationText(other._expirationText), _utcNow(other._utcNow)
{
}

bool ShopSubSlotUI::HasExpiration(const Engine::Data::ProductData& product)
{
    return product.Expiration != Clock::time_point::max();
}

std::string ShopSubSlotUI::FirstCountdownText(Clock::duration left)
{
    if (left > Clock::duration::zero())
    {
        // 90 seconds left are formatted as 150; zero or negative time is passed on unchanged.
        left += std::chrono::minutes(1);
    }
    return Tools::TimeUtils::TimeToStringDHM(left);
}

void ShopSubSlotUI::Awake()
{
    if (Platform::Button* button = _slotButton.Get())
    {
        // The lambda captures this, so the listener must not outlive the card; OnDestroy removes
        // it by the stored id.
        _clickListener = button->OnClick().AddListener([this] { OnClickSlot(); });
        _wired = true;
    }
}

void ShopSubSlotUI::OnDestroy()
{
    // If Awake found no button, _clickListener was never assigned and there is nothing to remove.
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* button = _slotButton.Get())
    {
        button->OnClick().RemoveListener(_clickListener);
    }
    _wired = false;
}

void ShopSubSlotUI::Refresh(Product product)
{
    _productData = std::move(product);
    UpdateData();
}

void ShopSubSlotUI::UpdateData()
{
    // Refreshing with null drops the product but leaves the widgets as last drawn; Update and
    // OnClickSlot then do nothing.
    if (_productData == nullptr)
    {
        return;
    }
    const Engine::Data::ProductData& product = *_productData;
    if (HasCountdown())
    {
        // Sets the window that Update checks. An override of UpdateData on a card with a countdown
        // has to call this too, or Update goes on using the earlier window.
        StartCountdown(product);
    }
    DrawCurrency(product);
    DrawPrice(product);
    DrawPicture(product);
    DrawSale(product);
    DrawName(product);
}

void ShopSubSlotUI::StartCountdown(const Engine::Data::ProductData& product)
{
    _startTime = product.StartDateTime;
    _endTime = product.EndDateTime;
    if (Platform::GameObject* label = _expirationLabel.Get())
    {
        label->SetActive(HasExpiration(product));
    }
    if (Platform::Text* text = _expirationText.Get())
    {
        // A later Update inside the window overwrites this with its own format and without the
        // added minute.
        text->SetText(FirstCountdownText(_endTime - _utcNow()));
    }
}

void ShopSubSlotUI::DrawCurrency(const Engine::Data::ProductData& product)
{
    Platform::Image* image = _currencyImage.Get();
    if (image == nullptr)
    {
        return;
    }
    std::shared_ptr<Platform::Sprite> sprite = ShopUI::GetCurrencySprite(product.CurrencyType);
    if (sprite != nullptr)
    {
        image->SetSprite(std::move(sprite));
    }
    else
    {
        image->gameObject().SetActive(false);
    }
}

void ShopSubSlotUI::DrawPrice(const Engine::Data::ProductData& product)
{
    if (Platform::Text* text = _priceText.Get())
    {
        text->SetText(ShopUI::GetPriceText(product));
    }
}

void ShopSubSlotUI::DrawPicture(const Engine::Data::ProductData& product)
{
    if (Platform::Image* image = Picture())
    {
        image->SetSprite(Core::AtlasManager::Instance().GetSprite(product.IconPath));
    }
}

void ShopSubSlotUI::DrawSale(const Engine::Data::ProductData& product)
{
    if (Platform::Text* text = _salePerText.Get())
    {
        // The text is written for a product without a sale too; only the label depends on the
        // percentage being above zero.
        text->SetText("-" + std::to_string(product.SalesPercent) + "%");
    }
    if (Platform::GameObject* label = _saleLabel.Get())
    {
        label->SetActive(product.SalesPercent > 0);
    }
}

void ShopSubSlotUI::DrawName(const Engine::Data::ProductData& product)
{
    if (Platform::Text* text = _nameText.Get())
    {
        text->SetText(Engine::Data::LocalizationManager::Instance().Get(product.NameKey));
    }
}

void ShopSubSlotUI::Update()
{
    if (_productData == nullptr || !HasCountdown())
    {
        return;
    }
    const Clock::time_point now = _utcNow();
    // Cards without a countdown return above and are never hidden by time. Here the product is
    // kept, but this method does not switch the card on again; that is left to whoever refreshes
    // it, such as ShopSectionSlotUI::Fill.
    if (!ShopPurchaseCheck::IsWithinWindow(now, _startTime, _endTime))
    {
        gameObject().SetActive(false);
        return;
    }
    if (Platform::Text* text = _expirationText.Get())
    {
        text->SetText(Tools::TimeUtils::TimeToStringDHMHideZero(_endTime - now));
    }
    OnCountingDown(now);
}

void ShopSubSlotUI::OnClickSlot()
{
    if (_productData != nullptr)
    {
        Tap(*_productData);
    }
}

void ShopSubSlotUI::Tap(const Engine::Data::ProductData& product)
{
    const ShopTabType category = Category();
    ShopUI::OnClickSlot(product,
                        category == ShopTabType::None ? ShopUI::Action{} : ShopUI::CategoryRefresh(category));
}

void ShopSubSlotUI::OpenSkinPreview(std::int32_t skinId, ShopTabType category) const
{
    ShopSkinPreviewOpener* preview = ShopSkinPreviewOpener::Instance();
    if (preview == nullptr)
    {
        Core::DebugPrint::LogWarning(ShopUI::kLogTag, "the scene holds no skin preview");
        return;
    }
    // The callback captures the category by value and not the card, so it can still run if the
    // card is gone by the time the purchase ends.
    preview->OpenSkinPreview(skinId, _productData,
                             [category]
                             {
                                 ShopUI::RefreshCategoryOfCurrent(category);
                                 if (!Core::UIManager::HasInstance())
                                 {
                                     return;
                                 }
                                 const Tools::ClassTypeReference screen{
                                     std::string(ShopSkinPreviewOpener::kPreviewScreen)};
                                 // The preview is closed through the type its name resolves to; a
                                 // null type skips the close, after the section's refresh has
                                 // already been asked for.
                                 if (const Tools::SystemType* type = screen.Type())
                                 {
                                     Core::UIManager::Instance().CloseUI(type->Index());
                                 }
                             });
}

} // namespace Vantrel::UI
