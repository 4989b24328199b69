#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIEvent.h"
#include "ui/shop/ShopGemSlotListUI.h"
#include "ui/shop/ShopGoldSlotListUI.h"
#include "ui/shop/ShopRecommendedSlotListUI.h"
#include "ui/shop/ShopSkinSlotListUI.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::UI
{

// The earlier tabbed shop: five tabs down its left side over the recommended, skin, gem and gold product
// lists (the loot-box tab has no list). Nothing opens it any more; its product row is the base of the skin
// preview popup.
class ShopUIOld final : public Platform::Behaviour, public Core::IBaseUI
{
public:
    static constexpr const char* kLogTag = "ShopUIOld";

    enum class ShopTabType : std::int32_t
    {
        Recommended = 0,
        LootBox = 1,
        Skins = 2,
        Gem = 3,
        Gold = 4,
    };

    // The widgets of one product row, set in the scene.
    struct ShopSlotBaseData
    {
        Platform::Ref<Platform::Button> SlotButton;
        Platform::Ref<Platform::Image> ProductImage;
        Platform::Ref<Platform::Text> DescText;
        Platform::Ref<Platform::Text> PriceText;
        Platform::Ref<Platform::Text> OriginalPriceText;
        Platform::Ref<Platform::Text> SalePercentText;
        Platform::Ref<Platform::Text> ExpirationText;
        Platform::Ref<Platform::Text> BuyLimitCountText;
        Platform::Ref<Platform::GameObject> DiscountLayer;
        Platform::Ref<Platform::GameObject> HotLabelImage;
        Platform::Ref<Platform::GameObject> SaleLabelImage;
        Platform::Ref<Platform::GameObject> BonusLabelImage;
        Platform::Ref<Platform::Image> CurrencyImage;
    };

    // Switches the tab's toggle on and, but for the loot-box tab, rebuilds the tab's list.
    void OpenTab(ShopTabType tab);
    // The tab toggles' handlers: each opens its tab when switched on.
    void OpenRecommended(bool isOn);
    void OpenLootBox(bool isOn);
    void OpenSkins(bool isOn);
    void OpenGem(bool isOn);
    void OpenGold(bool isOn);

    // Hides the top frame and, under the screen transition, closes the shop and shows the frame again.
    void BackButtonOnClick();
    // The loot-box odds page in the system browser.
    void OnClickProbLink();

    // The tab's toggle, or null when the scene has none for it.
    const Platform::Toggle* TabToggle(ShopTabType tab) const;
    ShopRecommendedSlotListUI* RecommendedList() const { return _recommendedList.Get(); }
    ShopSkinSlotListUI* SkinList() const { return _skinList.Get(); }
    ShopGemSlotListUI* GemList() const { return _gemList.Get(); }
    ShopGoldSlotListUI* GoldList() const { return _goldList.Get(); }

    // ---- the screen
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // The loot-box tab, then the end of the frame.
    Platform::Task<void> OnOpen() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType = Core::UILayerType::Center;
    Platform::Ref<Platform::Button> _btnBack;
    VANTREL_FIELD(ShopUIOld, _btnBack);
    Platform::Ref<Platform::Button> _btnProbLink;
    VANTREL_FIELD(ShopUIOld, _btnProbLink);
    // One toggle per tab, in the tabs' order, in one group that keeps at most one of them on.
    std::vector<Platform::Ref<Platform::Toggle>> _leftTabToggles;
    VANTREL_FIELD(ShopUIOld, _leftTabToggles);
    Platform::Ref<Platform::ToggleGroup> _tabToggleGroup;
    VANTREL_FIELD(ShopUIOld, _tabToggleGroup);
    // What each tab shows while its toggle is on, in the tabs' order.
    std::vector<Platform::Ref<Platform::GameObject>> _tabPages;
    VANTREL_FIELD(ShopUIOld, _tabPages);
    Platform::Ref<ShopRecommendedSlotListUI> _recommendedList;
    VANTREL_FIELD(ShopUIOld, _recommendedList);
    Platform::Ref<ShopSkinSlotListUI> _skinList;
    VANTREL_FIELD(ShopUIOld, _skinList);
    Platform::Ref<ShopGemSlotListUI> _gemList;
    VANTREL_FIELD(ShopUIOld, _gemList);
    Platform::Ref<ShopGoldSlotListUI> _goldList;
    VANTREL_FIELD(ShopUIOld, _goldList);

    Platform::UIEvent<>::ListenerId _backListener{};
    Platform::UIEvent<>::ListenerId _probLinkListener{};
    std::vector<Platform::UIEvent<bool>::ListenerId> _tabListeners;
    bool _wired = false;
};

} // namespace Vantrel::UI
