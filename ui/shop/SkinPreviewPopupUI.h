#pragma once

#include "data/tables/CharacterSkinData.h"
#include "data/tables/CurrencyType.h"
#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "framework/ui/IBaseUI.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"
#include "ui/ToggleSwitch.h"
#include "ui/shop/ISkinPreviewPopupUI.h"
#include "ui/shop/ShopBaseSlotUI.h"
#include "ui/shop/ShopSkinPreviewOpener.h"
#include "ui/shop/ShopSkinSlotListUI.h"
#include "ui/shop/SkinPreviewRotator.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Vantrel::UI
{

// The overlay that shows one runner skin before it is bought: the runner's lobby model in the skin (turned
// by dragging) or its picture, the runner's and skin's names, the tier and the price with a buy button. The
// buy goes straight to the purchase flow after the popup's own checks (buy limit, lobby session, balance);
// the popup stands in for the shop's confirm question. Opened from the shop's cards, the runner screens and
// the locker room, each with what it wants run after a purchase.
//
// Built on the product row of the tabbed shop for its widgets and drawing steps (name, picture, currency
// icon, label marks); the price, the buy and the charge question are its own.
class SkinPreviewPopupUI final : public ShopBaseSlotUI<ShopSkinSlotListUI::ShopSkinSlotData>,
                                 public Core::IBaseUI,
                                 public ShopSkinPreviewOpener,
                                 public ISkinPreviewPopupUI
{
public:
    using Action = std::function<void()>;

    static constexpr const char* kInvalidRequestText = "Invalid Request";

    // Opens the popup of the current scene and, when there is one, fills it. Without a product the skin's
    // own product is shown.
    static void Open(std::int32_t skinId, Action afterPurchase,
                     std::optional<Engine::Data::ProductData> shopProductData = std::nullopt);
    // The popup as the shop's runner and skin cards open it (the card's product on show).
    void OpenSkinPreview(std::int32_t skinId, Engine::Data::RecordPtr<Engine::Data::ProductData> product,
                         std::function<void()> afterPurchase) override;
    // The popup as the runner screens open it; onClose runs once when it closes.
    void Open(std::int32_t skinId, std::function<void()> afterPurchase,
              std::function<void()> onClose) override;
    void Close() override;
    // The charge question's yes: the shop screen of the scene opened on its currency section (with every
    // other screen closed first when asked). Logged when the scene has no shop screen.
    static void OpenShopCurrencySection(bool closeOtherScreens);

    // Fills the popup; a skin the skin table lacks closes it with the "Invalid Request" notice.
    void Initialize(std::int32_t skinId, Action afterPurchase,
                    std::optional<Engine::Data::ProductData> shopProductData);
    void OnClickClose();
    // True shows the picture, false the model.
    void ShowSkinImage(bool show);

    // The buy button: the skin's product through OnClickBuyRunnerSkin; without a product the skin's
    // purchase-fail text or the coming-soon text.
    void OnClickSlot() override;
    void OnClickBuyRunnerSkin(const Engine::Data::ProductData& productData, Action afterPurchase);
    // The not-enough-gems or not-enough-gold question for the shown product, whose yes closes every screen
    // and opens the shop on its currency section.
    void OpenChargePopup() override;

    // ---- the row's steps for the shown product
    // The row's drawing without its expiration.
    void UpdateData(const Engine::Data::ProductData& productData) override;
    // The price in the affordable or the short colour, the cover over the button when short.
    void SetPriceText(const Engine::Data::ProductData& productData) override;

    // ---- the screen
    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // Shows the shown skin again with its own product and no after-purchase action.
    void Refresh() override;
    // Destroys the model and forgets the after-purchase action.
    void OnClose() override;

    const Engine::Data::CharacterSkinData* SkinData() const { return _skinData.get(); }
    Platform::GameObject* RunnerModel() const { return _runnerModel.Get(); }
    bool HasAfterPurchase() const { return static_cast<bool>(_afterPurchase); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateRunnerModel(std::int32_t heroId, std::int32_t skinId);
    void DestroyRunnerModel();

    Core::UILayerType _layerType{};

    // The popup's own widgets.
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(SkinPreviewPopupUI, _btnClose);
    Platform::Ref<ToggleSwitch> _toggleSkinImage;
    VANTREL_FIELD(SkinPreviewPopupUI, _toggleSkinImage);
    Platform::Ref<Platform::Text> _textHeroName;
    VANTREL_FIELD(SkinPreviewPopupUI, _textHeroName);
    // Stands in the scene beside the toggle; the popup does not write it.
    Platform::Ref<Platform::Text> _textToggleState;
    VANTREL_FIELD(SkinPreviewPopupUI, _textToggleState);
    Platform::Ref<Platform::Text> _textSkinTier;
    VANTREL_FIELD(SkinPreviewPopupUI, _textSkinTier);
    Platform::Ref<SkinPreviewRotator> _previewRotator;
    VANTREL_FIELD(SkinPreviewPopupUI, _previewRotator);
    Platform::Ref<Platform::GameObject> _inpurchasableLayer;
    VANTREL_FIELD(SkinPreviewPopupUI, _inpurchasableLayer);
    Platform::Ref<Platform::GameObject> _previewModelParent;
    VANTREL_FIELD(SkinPreviewPopupUI, _previewModelParent);
    Platform::Ref<Platform::Image> _runnerImage;
    VANTREL_FIELD(SkinPreviewPopupUI, _runnerImage);
    Platform::Color _enoughTextColor = Platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
    VANTREL_FIELD(SkinPreviewPopupUI, _enoughTextColor);
    Platform::Color _notEnoughTextColor = Platform::Color(1.0f, 0.3f, 0.3f, 1.0f);
    VANTREL_FIELD(SkinPreviewPopupUI, _notEnoughTextColor);

    Engine::Data::RecordPtr<Engine::Data::CharacterSkinData> _skinData;
    Platform::Ref<Platform::GameObject> _runnerModel;
    Action _afterPurchase;
    Action _onClose;

    Platform::UIEvent<>::ListenerId _closeListener{};
    Platform::UIEvent<bool>::ListenerId _toggleListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI
