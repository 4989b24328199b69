#pragma once

#include "data/tables/CurrencyType.h"
#include "data/tables/ProductData.h"
#include "framework/ui/ISlotUIData.h"
#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"
#include "ui/shop/ShopGemSlotListUI.h"
#include "ui/shop/ShopGoldSlotListUI.h"
#include "ui/shop/ShopRecommendedSlotListUI.h"
#include "ui/shop/ShopSkinSlotListUI.h"
#include "ui/shop/ShopUIOld.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel::UI
{

// A product row of a recycling scroll list, bound to a record T that carries a product (T::ProductData). It
// draws the product (price, name, picture, currency icon, the label's marks, the time to its expiration and
// the purchases left) and buys it on a tap after its own checks: the buy limit, the real-money refusal, a
// purchase at once for other currencies, the charge question when the balance is short, else the confirm
// question, asked even for a free product. The tabbed shop's rows and the skin preview popup are built on
// it; they override the steps they draw or buy differently.
//
// Built for the tabbed shop's row records (explicit instantiations in ShopBaseSlotUI.cpp). Main thread.
template <class T> class ShopBaseSlotUI : public Core::UI::VTScrollSlotUIBase<T>
{
public:
    using Clock = std::chrono::system_clock;

    static constexpr const char* kBuyLimitCountKey = "shopui_buy_limit_count";
    static constexpr const char* kBuyLimitExceededKey = "shopui_buy_limit_count_exceeded";
    static constexpr const char* kNotForSaleKey = "ui_purchase_not_available";

    // Binds the record and draws its product.
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;

    // Stores the product and draws it: price, name and picture, currency, label, expiration, buy limit.
    virtual void UpdateData(const Engine::Data::ProductData& productData);
    // The price as a whole number.
    virtual void SetPriceText(const Engine::Data::ProductData& productData);
    // The localised name and the picture.
    virtual void SetProductInfo(const Engine::Data::ProductData& productData);
    // The currency's icon, hidden for a currency without one.
    virtual void SetCurrencySprite(Engine::Data::CurrencyType currencyType);
    // The row's button.
    virtual void OnClickSlot();
    // Gold and gems against the account's balances; other currencies always.
    virtual bool IsPurchaseAvailable() const;
    // The not-enough-gems or not-enough-gold question, whose yes opens the tabbed shop's gem or gold tab.
    virtual void OpenChargePopup();
    // The confirm question's yes: the purchase, without an after-purchase action.
    virtual void OnPurchaseYes();
    virtual void OnClickNo() {}

    // Hides the three marks, shows the discount layer only on sale, then the label's mark; on sale also the
    // original price, the sale percent and the price in green.
    void SetLabel(const std::string& priceText);
    // The expiration text shows only for a product with an expiration.
    void SetExpiration();
    // The time to the expiration while it lies ahead; the text stays as it is once it has passed.
    void UpdateExpiration();
    // "{0} left" with the purchases left; hidden for an unlimited product.
    void SetBuyLimitCount();

    const std::optional<Engine::Data::ProductData>& ProductData() const { return _productData; }
    // The clock the expiration reads (the UTC system clock unless a test sets another).
    void SetUtcClock(std::function<Clock::time_point()> utcNow) { _utcNow = std::move(utcNow); }

    // ---- the scene's widgets
    void SetSlotButton(Platform::Button* widget) { _slotBaseData.SlotButton = widget; }
    void SetProductImage(Platform::Image* widget) { _slotBaseData.ProductImage = widget; }
    void SetDescText(Platform::Text* widget) { _slotBaseData.DescText = widget; }
    void SetPriceTextWidget(Platform::Text* widget) { _slotBaseData.PriceText = widget; }
    void SetOriginalPriceText(Platform::Text* widget) { _slotBaseData.OriginalPriceText = widget; }
    void SetSalePercentText(Platform::Text* widget) { _slotBaseData.SalePercentText = widget; }
    void SetExpirationText(Platform::Text* widget) { _slotBaseData.ExpirationText = widget; }
    void SetBuyLimitCountText(Platform::Text* widget) { _slotBaseData.BuyLimitCountText = widget; }
    void SetDiscountLayer(Platform::GameObject* object) { _slotBaseData.DiscountLayer = object; }
    void SetHotLabelImage(Platform::GameObject* object) { _slotBaseData.HotLabelImage = object; }
    void SetSaleLabelImage(Platform::GameObject* object) { _slotBaseData.SaleLabelImage = object; }
    void SetBonusLabelImage(Platform::GameObject* object) { _slotBaseData.BonusLabelImage = object; }
    void SetCurrencyImage(Platform::Image* widget) { _slotBaseData.CurrencyImage = widget; }
    void SetRowSize(const Platform::Vector2& size) { this->SetPreferredSize(size); }

protected:
    // Binds the button to OnClickSlot.
    void Awake() override;
    void OnDestroy() override;
    // The expiration counts down while the row has a product.
    void Update() override;

    Clock::time_point UtcNow() const { return _utcNow(); }

    ShopUIOld::ShopSlotBaseData _slotBaseData;
    std::optional<Engine::Data::ProductData> _productData;

private:
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "slotButton", SetSlotButton);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "productImage", SetProductImage);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "descText", SetDescText);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "priceText", SetPriceTextWidget);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "originalPriceText", SetOriginalPriceText);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "salePercentText", SetSalePercentText);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "expirationText", SetExpirationText);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "buyLimitCountText", SetBuyLimitCountText);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "discountLayer", SetDiscountLayer);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "hotLabelImage", SetHotLabelImage);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "saleLabelImage", SetSaleLabelImage);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "bonusLabelImage", SetBonusLabelImage);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "currencyImage", SetCurrencyImage);
    VANTREL_SETTER_FIELD(ShopBaseSlotUI, "preferredSize", SetRowSize);

    std::function<Clock::time_point()> _utcNow = [] { return Clock::now(); };
    Platform::UIEvent<>::ListenerId _clickListener{};
    bool _wired = false;
};

extern template class ShopBaseSlotUI<ShopGemSlotListUI::ShopGemSlotData>;
extern template class ShopBaseSlotUI<ShopGoldSlotListUI::ShopGoldSlotData>;
extern template class ShopBaseSlotUI<ShopRecommendedSlotListUI::ShopRecommendedSlotData>;
extern template class ShopBaseSlotUI<ShopSkinSlotListUI::ShopSkinSlotData>;

} // namespace Vantrel::UI
