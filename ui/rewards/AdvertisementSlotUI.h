#pragma once

#include "data/tables/ContentDetailData.h"
#include "data/tables/RewardData.h"
#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/async/MainThreadPoster.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/services/IRewardedAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/rewards/AdvertisementSlotData.h"
#include "ui/shop/ContentSlotUI.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel::UI::Lobby
{

// One row of the ads page: the reward one video of the task earns and the button that plays the video. The
// video service's callbacks may come on any thread: each is posted to the main thread, where it leaves an
// action the row runs on its next frame (a load failure also disables the button there). A video watched to
// its reward resynchronises the account, which then shows the task as claimed.
class AdvertisementSlotUI final : public Core::UI::VTScrollSlotUIBase<AdvertisementSlotData>
{
public:
    static constexpr const char* kLogTag = "AdvertisementSlotUI";
    static constexpr const char* kLoadFailWarning = "LoadRewardedVideoFail : ";

    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void UpdateData(const AdvertisementSlotData& adData, bool available);
    // Hands the video service the task and the user for the next video and plays it, loading it first when
    // none is ready, behind the loading overlay.
    void OnClickShowAd();

    // The video service's handlers; any thread.
    void OnCompleteRewardedVideo(bool rewarded);
    void LoadRewardedVideoFail(const std::string& message);

    const std::optional<Engine::Data::RewardData>& Reward() const { return _rewardData; }
    Platform::Button* ShowAdButton() const { return _btnShowAd.Get(); }

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The actions left for the row's next frame (main thread only).
    struct Pending
    {
        std::function<void()> OnCompleteAd;
        std::function<void()> OnRewardedVideoLoadFail;
    };

    // Leaves the action in the row's pending slot through the main thread's queue; any thread.
    static void PostPending(const Platform::MainThreadPoster& poster, const std::weak_ptr<Pending>& pending,
                            std::function<void(Pending&)> store);
    // The handlers handed to the video service: they only post to the main thread.
    Platform::Services::IRewardedAds::Completion Completion();
    std::function<void(const std::string&)> LoadFailHandler() const;

    VANTREL_SETTER_FIELD(AdvertisementSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Button> _btnShowAd;
    VANTREL_FIELD(AdvertisementSlotUI, _btnShowAd);
    Platform::Ref<Platform::Text> _txtAdsButton;
    VANTREL_FIELD(AdvertisementSlotUI, _txtAdsButton);
    Platform::Ref<ContentSlotUI> _contentSlotUI;
    VANTREL_FIELD(AdvertisementSlotUI, _contentSlotUI);

    std::optional<Engine::Data::RewardData> _rewardData;
    std::optional<Engine::Data::ContentDetailData> _contentData;
    std::shared_ptr<Pending> _pending = std::make_shared<Pending>();
    // The main thread's queue, taken when the row wakes.
    Platform::MainThreadPoster _poster;

    Platform::UIEvent<>::ListenerId _clickListener{};
    bool _wired = false;
    Platform::Services::IRewardedAds* _subscribedAds = nullptr;
    std::uint64_t _loadFailSubscription = 0;
};

} // namespace Vantrel::UI::Lobby
