#pragma once

#include "data/tables/ContentDetailData.h"
#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"
#include "data/tables/RewardData.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Services
{
class IRewardedAds;
}

namespace Vantrel::UI
{

// One daily product of the shop's today-item section: free outright (TodayOfferFree), free after a rewarded
// video (TodayOfferAdFree) or free for pass holders (TodayOfferVIPFree). It counts down to the product's
// restock and, when that time has come, starts one catalogue resync that rebuilds the section. The free kinds
// go through the shop's purchase entry; the video kind shows a video and then waits for the backend to mark
// the product's reward claimable (a few account syncs) before claiming it.
//
// The video service's callbacks may come from any thread: they only leave an action here (and, on a load
// failure, disable the button), which the card's next frame runs on the main thread.
class ShopTodayItemSubSlotUI final : public Platform::Cloneable<ShopTodayItemSubSlotUI>
{
public:
    using Clock = std::chrono::system_clock;
    using Product = Engine::Data::RecordPtr<Engine::Data::ProductData>;

    static constexpr std::int32_t RETRY_SYNC_COUNT = 3;
    static constexpr std::int32_t RETRY_SYNC_INTERVAL_SEC = 3;
    static constexpr const char* kLogTag = "ShopTodayItemSubSlotUI";
    static constexpr const char* kPassRequiredKey = "shop_battlepass_required";
    static constexpr const char* kLoadFailWarning = "LoadRewardedVideoFail : ";
    static constexpr const char* kNotClaimableWarning = "SyncReward : Not claimable ";
    static constexpr const char* kRestockedText = "0D0H0M";

    ShopTodayItemSubSlotUI() = default;
    ShopTodayItemSubSlotUI(const ShopTodayItemSubSlotUI& other);

    // Stores the product and draws it.
    void Refresh(Product product);
    void UpdateData();
    // The card's button, by the product's kind; a card without a product ignores it.
    void OnClickSlot();

    // The video service's completion and load-failure handlers.
    void OnCompleteRewardedVideo(bool rewarded);
    void LoadRewardedVideoFail(const std::string& message);

    // Syncs the account until the product is a claimable task (at most RETRY_SYNC_COUNT times, waiting
    // RETRY_SYNC_INTERVAL_SEC after each sync that did not find it), then fetches the catalogue and claims
    // the reward, rebuilding the today-item section after the claim. Behind the loading overlay.
    static Platform::Task<void> SyncReward(Product product);

    const Product& ProductData() const { return _productData; }
    Clock::time_point RestockTime() const { return _restockTime; }
    void SetUtcClock(std::function<Clock::time_point()> utcNow) { _utcNow = std::move(utcNow); }

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    // Drops the waiting results and closes the loading overlay the card opened for a video.
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The actions the video service's callbacks leave for the main thread, in the order they run. A
    // disabled card accepts none (a result that comes meanwhile is dropped); a load failure is remembered
    // all the same, so the button is disabled once the card runs again.
    struct Mailbox
    {
        std::mutex Lock;
        bool Accepting = true;
        bool LoadFailed = false;
        std::function<void()> OnCompleteAd;
        std::function<void()> OnRewardedVideoLoadSuccess;
        std::function<void()> OnRewardedVideoLoadFail;
    };

    void ShowRewardedVideo(const Engine::Data::ProductData& product);
    // What a finished video leaves for the main thread: the overlay closed and, when it paid, the reward
    // check.
    static std::function<void()> CompletionAction(bool rewarded, Product product);
    void RunWaitingActions();
    static void Notice(const char* key);

    Platform::Ref<Platform::Image> _rewardIcon;
    VANTREL_FIELD(ShopTodayItemSubSlotUI, _rewardIcon);
    Platform::Ref<Platform::Button> _slotButton;
    VANTREL_FIELD(ShopTodayItemSubSlotUI, _slotButton);
    Platform::Ref<Platform::Text> _itemDescTxt;
    VANTREL_FIELD(ShopTodayItemSubSlotUI, _itemDescTxt);
    Platform::Ref<Platform::Text> _itemNameTxt;
    VANTREL_FIELD(ShopTodayItemSubSlotUI, _itemNameTxt);
    Platform::Ref<Platform::Text> _expirationText;
    VANTREL_FIELD(ShopTodayItemSubSlotUI, _expirationText);
    Platform::Ref<Platform::GameObject> _claimedUI;
    VANTREL_FIELD(ShopTodayItemSubSlotUI, _claimedUI);

    Product _productData;
    Clock::time_point _restockTime{};
    std::optional<Engine::Data::RewardData> _rewardData;
    std::optional<Engine::Data::ContentDetailData> _contentData;
    std::shared_ptr<Mailbox> _mailbox = std::make_shared<Mailbox>();
    // The card opened the loading overlay for a video whose result has not been run yet (main thread).
    bool _overlayOpen = false;
    std::function<Clock::time_point()> _utcNow = [] { return Clock::now(); };

    Platform::UIEvent<>::ListenerId _clickListener{};
    bool _wired = false;
    // The video service whose load failures the card listens to (not owned), and the subscription.
    Platform::Services::IRewardedAds* _subscribedAds = nullptr;
    std::uint64_t _loadFailSubscription = 0;
};

} // namespace Vantrel::UI
