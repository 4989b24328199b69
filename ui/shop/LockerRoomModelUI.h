#pragma once

#include "data/tables/ProductData.h"
#include "match/core/backend/UserDataSyncEvent.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIEvent.h"
#include "ui/shop/LockerRoomEvent.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Vantrel::UI
{

// The skin detail of the locker room: the skin's picture or lobby model (by the view toggle), name, tier
// and price, and the buttons to wear an owned skin or to buy one. Follows the chosen skin of the locker
// room's event and every new account.
class LockerRoomModelUI final : public Platform::Behaviour,
                                public Platform::EventListener<LockerRoomEvent>,
                                public Platform::EventListener<Engine::UserDataSyncEvent>
{
public:
    static constexpr const char* kPurchaseFailKey = "cosmetic_msg_purchase_fail_key";
    static constexpr const char* kNotForSaleKey = "ui_purchase_not_available";
    static constexpr const char* kBuyLimitExceededKey = "shopui_buy_limit_count_exceeded";
    static constexpr const char* kAskBuyingRunnerKey = "ask_buying_runner";

    void SetModelData(std::int32_t runnerId, std::int32_t runnerSkinId);
    void UpdateModelData();
    // On shows the model, off the picture.
    void ShowModel(bool on);

    // Wears the skin through the backend (skin only), then tells the locker room. A failed call fails the
    // task and tells nothing.
    Platform::Task<void> SelectSkinAsync();
    void OnClickSelect();
    void OnClickPurchase();

    void OnEvent(const LockerRoomEvent& e) override;
    void OnEvent(const Engine::UserDataSyncEvent& e) override;

    // The product is a skin product one of whose rewards is a skin some runner of the account owns.
    static bool IsPurchasedSkin(const Engine::Data::ProductData& productData);

    std::int32_t ViewRunnerId() const { return _viewRunnerId; }
    std::int32_t ViewRunnerSkinId() const { return _viewRunnerSkinId; }
    const std::optional<Engine::Data::ProductData>& ViewProductData() const { return _viewProductData; }
    Platform::GameObject* ViewModel() const { return _viewModel.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DestroyModel();
    void PlaceModel(const std::string& address);
    // Buys the product; the detail redraws and the locker room hears of it when the flow ends.
    void OnPurchaseProgress(const Engine::Data::ProductData& productData);
    std::function<void()> AfterPurchase();

    Platform::Ref<Platform::Image> _viewImage;
    VANTREL_FIELD(LockerRoomModelUI, _viewImage);
    Platform::Ref<Platform::GameObject> _viewParent;
    VANTREL_FIELD(LockerRoomModelUI, _viewParent);
    Platform::Ref<Platform::Text> _viewName;
    VANTREL_FIELD(LockerRoomModelUI, _viewName);
    Platform::Ref<Platform::Text> _tierText;
    VANTREL_FIELD(LockerRoomModelUI, _tierText);
    Platform::Ref<Platform::Toggle> _viewToggle;
    VANTREL_FIELD(LockerRoomModelUI, _viewToggle);
    Platform::Ref<Platform::Button> _viewSelect;
    VANTREL_FIELD(LockerRoomModelUI, _viewSelect);
    Platform::Ref<Platform::Button> _viewPurchase;
    VANTREL_FIELD(LockerRoomModelUI, _viewPurchase);
    Platform::Ref<Platform::Text> _viewPrice;
    VANTREL_FIELD(LockerRoomModelUI, _viewPrice);

    Platform::Ref<Platform::GameObject> _viewModel;
    std::optional<Engine::Data::ProductData> _viewProductData;
    std::int32_t _viewRunnerId = 0;
    std::int32_t _viewRunnerSkinId = 0;
    std::string _viewPurchaseFailMessage;

    Platform::UIEvent<bool>::ListenerId _toggleListener{};
    Platform::UIEvent<>::ListenerId _selectListener{};
    Platform::UIEvent<>::ListenerId _purchaseListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI
