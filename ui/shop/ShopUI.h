#pragma once

#include "data/tables/CurrencyType.h"
#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "definition/shop.pb.h"
#include "framework/ui/IBaseUI.h"
#include "platform/anim/Animator.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/shop/IShopUI.h"
#include "ui/shop/ShopBattlePassSlotUI.h"
#include "ui/shop/ShopBoxTicketSlotUI.h"
#include "ui/shop/ShopCurrencySlotUI.h"
#include "ui/shop/ShopLockerRoomSlotUI.h"
#include "ui/shop/ShopLootBoxSlotUI.h"
#include "ui/shop/ShopRunnerSlotUI.h"
#include "ui/shop/ShopSkinSlotUINew.h"
#include "ui/shop/ShopSpecialOfferSlotUI.h"
#include "ui/shop/ShopTabType.h"
#include "ui/shop/ShopTodayItemSlotUI.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class Sprite;
}

namespace Vantrel::UI
{

// The lobby's shop: one horizontally scrolling panel of sections, each a slot showing the products the
// backend's layout names for its category, filtered against the account. The locker-room card always stands
// first; the layout places the other sections behind it in its own order.
//
// The statics are the purchase entry and the checks the cards and other screens share. Every tap that buys a
// shop product comes through OnClickSlot: the buy limit, the real-money refusal, the products bought at once,
// the balance and the confirm question, then the purchase flow, which runs afterPurchase in every outcome.
// Main thread.
class ShopUI final : public Platform::Cloneable<ShopUI>, public Core::IBaseUI, public IShopUI
{
public:
    using Action = std::function<void()>;
    using Product = Engine::Data::RecordPtr<Engine::Data::ProductData>;
    using Products = std::vector<Product>;
    using Clock = std::chrono::system_clock;

    static constexpr const char* kLogTag = "ShopUI";
    static constexpr const char* kTodayOfferReceivedKey = "shop_todayoffer_already_received";
    static constexpr const char* kBuyLimitExceededKey = "shopui_buy_limit_count_exceeded";
    static constexpr const char* kNotForSaleKey = "ui_purchase_not_available";
    static constexpr const char* kRunnerAndItemLog = "RunnerAndItem: {0} --- {1}";
    // The game configuration's address of the loot-box odds page.
    static constexpr const char* kProbLinkUrlKey = "shop_prob_link_url";

    ShopUI() = default;
    ShopUI(const ShopUI& other);

    // ---- the purchase entry and shared checks
    static void OnClickSlot(const Engine::Data::ProductData& productData, Action afterPurchase);
    // Gold and gems against the account's balances (none without an account); other currencies always.
    static bool IsPurchaseAvailable(const Engine::Data::ProductData& productData);
    // Not enough gems or gold: the question whose yes jumps the shop screen to its currency section.
    static void OpenChargePopup(const Engine::Data::ProductData& productData);
    static std::string GetPriceText(const Engine::Data::ProductData& productData);
    // The currency's icon from the sprite atlases; none when the currency has no icon.
    static std::shared_ptr<Platform::Sprite> GetCurrencySprite(Engine::Data::CurrencyType type);
    // The current UTC time lies within [startTime, endTime].
    static bool IsValidProductTime(Clock::time_point startTime, Clock::time_point endTime);
    // Fetches the catalogue again for a card whose product ran out: delayTime runs at once (the card pushes
    // its own expiry check on, so the next frame does not start another fetch), then the catalogue call;
    // slotRefresh runs once it has replaced the product table. A failed call fails the task and slotRefresh
    // does not run; the cards start it without waiting, so the failure goes to the unobserved-failure log.
    static Platform::Task<void> SyncCatalogAfterExpire(Action delayTime, Action slotRefresh);

    // The shop screen the current scene's screen manager holds, or null.
    static ShopUI* Current();
    // Rebuilds the category's section on the current shop screen (the cards' after-purchase action);
    // nothing without one.
    static void RefreshCategoryOfCurrent(ShopTabType category);
    // That refresh as an action, to run later.
    static Action CategoryRefresh(ShopTabType category);

    // ---- the screen
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // The panel at its start, the animator on, the sections laid out, then the locker room in view; all of
    // it before OpenUI returns.
    Platform::Task<void> OnOpen() override;
    // Empties the product lists and lays the sections out again from the current layout.
    void Refresh() override;

    void MoveTab(ShopTabType tabType) override;
    void MoveToSpecialOffer() { MoveTab(ShopTabType::SpecialOffer); }
    void MoveToTodayItem() { MoveTab(ShopTabType::TodayItem); }
    void MoveToLockerRoom() { MoveTab(ShopTabType::LockerRoom); }
    void MoveToSkin() { MoveTab(ShopTabType::RunnerSkin); }
    void MoveToRunnerAndItem() { MoveTab(ShopTabType::RunnerAndItem); }
    void MoveToBoxTicket() { MoveTab(ShopTabType::BoxTicket); }
    void MoveToCurrency() { MoveTab(ShopTabType::Currency); }

    void RefreshSpecialOfferCategory();
    void RefreshTodayOfferCategory();
    void RefreshSkinCategory();
    void RefreshBattlePassCategory();
    void RefreshRunnerAndItemCategory();
    void RefreshBoxTicketCategory();
    void RefreshLootBoxCategory();
    void RefreshCurrencyCategory();
    void RefreshCategory(ShopTabType category);

    // Hides the top frame and, under the screen transition, closes the shop and shows the refreshed frame.
    void BackButtonOnClick();
    // The loot-box odds page in the system browser.
    void OnClickProbLink();
    // Opens the configured odds page (the tabbed shop's link too); a missing or refused address is logged.
    static void OpenProbLinkPage();

    // What the last refresh kept per category (for the cards and the tests).
    const Products& TodayItemProducts() const { return _todayItemProducts; }
    const Products& SpecialOfferProducts() const { return _specialOffer; }
    const Products& SkinProducts() const { return _skinProducts; }
    const Products& RunnerAndItemProducts() const { return _runnerAndItemProducts; }
    const Products& BoxTicketProducts() const { return _boxTicketProducts; }
    const Products& LootBoxProducts() const { return _lootBoxProducts; }
    const Products& GemProducts() const { return _gemProducts; }
    const Products& GoldProducts() const { return _goldProducts; }
    const Product& BattlePassProduct() const { return _battlePassProduct; }
    Platform::ScrollRect* ScrollView() const { return _centerMenuScrollRect.Get(); }
    Platform::RectTransform* Panel() const { return _centerMenuPanel.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ClearData();
    void SetLayout();
    void HideSections();
    // Shows the section's object behind the sections placed before it.
    static void Place(Platform::Component* slot);
    // The slot a jump to the tab scrolls to.
    Platform::Component* TargetSlot(ShopTabType tab) const;
    // The layout section last seen for the category, or null.
    const ::frontend::LayoutComponents* Section(ShopTabType category) const;
    std::optional<::frontend::LayoutComponents>& SectionField(ShopTabType category);
    void RebuildLayout();

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(ShopUI, _layerType, "layerType");
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(ShopUI, _animator);
    Platform::Ref<Platform::Button> _btnBack;
    VANTREL_FIELD(ShopUI, _btnBack);
    Platform::Ref<Platform::Button> _btnProbLink;
    VANTREL_FIELD(ShopUI, _btnProbLink);
    Platform::Ref<Platform::RectTransform> _centerMenuPanel;
    VANTREL_FIELD(ShopUI, _centerMenuPanel);
    // The viewport over the panel; the horizontal scroll view is made on it when the screen wakes.
    Platform::Ref<Platform::RectTransform> _centerMenuViewport;
    VANTREL_FIELD(ShopUI, _centerMenuViewport);
    Platform::Ref<Platform::ScrollRect> _centerMenuScrollRect;

    Platform::Ref<ShopLockerRoomSlotUI> _lockerRoomSlot;
    VANTREL_FIELD(ShopUI, _lockerRoomSlot);
    Platform::Ref<ShopBattlePassSlotUI> _battlePassSlot;
    VANTREL_FIELD(ShopUI, _battlePassSlot);
    std::vector<Platform::Ref<ShopSpecialOfferSlotUI>> _specialOfferSlots;
    VANTREL_FIELD(ShopUI, _specialOfferSlots);
    Platform::Ref<ShopTodayItemSlotUI> _todayItemSlot;
    VANTREL_FIELD(ShopUI, _todayItemSlot);
    Platform::Ref<ShopSkinSlotUINew> _skinSlot;
    VANTREL_FIELD(ShopUI, _skinSlot);
    Platform::Ref<ShopRunnerSlotUI> _runnerAndItemSlot;
    VANTREL_FIELD(ShopUI, _runnerAndItemSlot);
    Platform::Ref<ShopBoxTicketSlotUI> _boxTicketSlot;
    VANTREL_FIELD(ShopUI, _boxTicketSlot);
    Platform::Ref<ShopLootBoxSlotUI> _lootBoxSlot;
    VANTREL_FIELD(ShopUI, _lootBoxSlot);
    Platform::Ref<ShopCurrencySlotUI> _currencySlot;
    VANTREL_FIELD(ShopUI, _currencySlot);

    Platform::Ref<Platform::Button> _specialOfferButton;
    VANTREL_FIELD(ShopUI, _specialOfferButton);
    Platform::Ref<Platform::Button> _todayItemButton;
    VANTREL_FIELD(ShopUI, _todayItemButton);
    Platform::Ref<Platform::Button> _lockerRoomButton;
    VANTREL_FIELD(ShopUI, _lockerRoomButton);
    Platform::Ref<Platform::Button> _currencyButton;
    VANTREL_FIELD(ShopUI, _currencyButton);

    Products _todayItemProducts;
    Products _specialOffer;
    Products _skinProducts;
    Products _runnerAndItemProducts;
    Products _boxTicketProducts;
    Products _lootBoxProducts;
    Products _gemProducts;
    Products _goldProducts;
    Product _battlePassProduct;

    std::optional<::frontend::LayoutComponents> _specialOfferComponent;
    std::optional<::frontend::LayoutComponents> _todayOfferComponent;
    std::optional<::frontend::LayoutComponents> _skinComponent;
    std::optional<::frontend::LayoutComponents> _runnerAndItemComponent;
    std::optional<::frontend::LayoutComponents> _battlePassComponent;
    std::optional<::frontend::LayoutComponents> _boxTicketComponent;
    std::optional<::frontend::LayoutComponents> _lootBoxComponent;
    std::optional<::frontend::LayoutComponents> _currencyComponent;

    struct Binding
    {
        Platform::Ref<Platform::Button> Button;
        Platform::UIEvent<>::ListenerId Id{};
    };
    std::vector<Binding> _bindings;
};

} // namespace Vantrel::UI
