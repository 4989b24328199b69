#pragma once

#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shop/ShopTabType.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace Vantrel::UI
{

// One product card of a shop section. It draws its product (the time left, the currency icon, the price, the
// picture, the sale mark and the name, each where the card has the widget), counts down to the product's end
// while it has a countdown, hiding itself outside the product's time window, and turns a tap into a purchase
// through the shop's entry with the refresh of its category as the after-purchase action. The kinds of card
// differ in their category, their countdown and their tap.
class ShopSubSlotUI : public Platform::Cloneable<ShopSubSlotUI>
{
public:
    using Clock = std::chrono::system_clock;
    using Product = Engine::Data::RecordPtr<Engine::Data::ProductData>;

    ShopSubSlotUI() = default;
    ShopSubSlotUI(const ShopSubSlotUI& other);

    // Stores the product and draws it.
    void Refresh(Product product);
    virtual void UpdateData();
    // The card's button: a card without a product ignores it.
    void OnClickSlot();

    const Product& ProductData() const { return _productData; }
    // The clock the countdown reads (the UTC system clock unless a test sets another).
    void SetUtcClock(std::function<Clock::time_point()> utcNow) { _utcNow = std::move(utcNow); }
    Clock::time_point UtcNow() const { return _utcNow(); }

    // The product's expiration counts as set when it is not the greatest representable time.
    static bool HasExpiration(const Engine::Data::ProductData& product);
    // The time left as the card first writes it: plus one minute while positive.
    static std::string FirstCountdownText(Clock::duration left);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The section whose refresh follows a purchase from the card; None buys without an after-purchase action.
    virtual ShopTabType Category() const { return ShopTabType::None; }
    // The card counts down to the product's end and hides itself outside its time window.
    virtual bool HasCountdown() const { return false; }
    // The image that shows the product's picture.
    virtual Platform::Image* Picture() const { return _productIcon.Get(); }
    // What a tap on a card with a product does: a purchase through the shop's entry.
    virtual void Tap(const Engine::Data::ProductData& product);
    // Each frame inside the product's time window, after the countdown text.
    virtual void OnCountingDown(Clock::time_point) {}

    // The shared drawing steps.
    void StartCountdown(const Engine::Data::ProductData& product);
    void DrawCurrency(const Engine::Data::ProductData& product);
    void DrawPrice(const Engine::Data::ProductData& product);
    void DrawPicture(const Engine::Data::ProductData& product);
    void DrawSale(const Engine::Data::ProductData& product);
    void DrawName(const Engine::Data::ProductData& product);

    Platform::Text* ExpirationText() const { return _expirationText.Get(); }

    // Opens the scene's skin preview of the skin with the card's product; after a purchase there the
    // category's section is rebuilt and the preview closed. Without a preview in the scene only a warning.
    void OpenSkinPreview(std::int32_t skinId, ShopTabType category) const;

private:
    Platform::Ref<Platform::Button> _slotButton;
    VANTREL_FIELD(ShopSubSlotUI, _slotButton);
    Platform::Ref<Platform::Text> _priceText;
    VANTREL_FIELD(ShopSubSlotUI, _priceText);
    Platform::Ref<Platform::Image> _currencyImage;
    VANTREL_FIELD(ShopSubSlotUI, _currencyImage);
    Platform::Ref<Platform::Image> _productIcon;
    VANTREL_FIELD(ShopSubSlotUI, _productIcon);
    Platform::Ref<Platform::Text> _salePerText;
    VANTREL_FIELD(ShopSubSlotUI, _salePerText);
    Platform::Ref<Platform::GameObject> _saleLabel;
    VANTREL_FIELD(ShopSubSlotUI, _saleLabel);
    Platform::Ref<Platform::Text> _nameText;
    VANTREL_FIELD(ShopSubSlotUI, _nameText);
    Platform::Ref<Platform::GameObject> _expirationLabel;
    VANTREL_FIELD(ShopSubSlotUI, _expirationLabel);
    Platform::Ref<Platform::Text> _expirationText;
    VANTREL_FIELD(ShopSubSlotUI, _expirationText);

    Product _productData;
    Clock::time_point _startTime{};
    Clock::time_point _endTime{};
    std::function<Clock::time_point()> _utcNow = [] { return Clock::now(); };
    Platform::UIEvent<>::ListenerId _clickListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI
