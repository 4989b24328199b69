#pragma once

#include "match/core/backend/DateTime.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/rewards/DailyMissionSlotUI.h"
#include "ui/rewards/ResyncBackoff.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The daily missions of the missions page: one slot per mission number (slot i shows mission i + 1), the
// all-clear reward with its three states, and the countdown to the daily reset. When the reset has come the
// list shows "00:00", resynchronises the account once and redraws from it; a resynchronisation that failed or
// brought no reset to come makes the next one wait (ResyncBackoff).
class DailyMissionListUI final : public Platform::Behaviour
{
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* kLogTag = "DailyMissionListUI";
    static constexpr const char* kAllClearTaskKey = "daily_mission_allclear_task_id";
    static constexpr const char* kAllClearRewardKey = "daily_mission_allclear_reward_id";
    static constexpr const char* kResetText = "00:00";

    // One of the daily missions 1 to 3 is claimable, or else the all-clear reward is.
    static bool HasClaimableReward();

    void UpdateData();
    void UpdateRewardBtn();
    // The countdown, each frame while the list is shown.
    void UpdateResetTime();
    // Claims the all-clear reward through a ClaimRewardRequest; the tasks window is redrawn after it.
    void OnClickAllClearReward();

    Engine::DateTime Expiration() const { return _expiration; }
    const ResyncBackoff& Backoff() const { return _backoff; }
    bool Resyncing() const { return _resyncing; }
    void SetUtcClock(std::function<Clock::time_point()> utcNow) { _utcNow = std::move(utcNow); }

protected:
    void Awake() override;
    void Update() override { UpdateResetTime(); }
    void OnDestroy() override;

private:
    Platform::Task<void> ReSyncUserData();
    Engine::DateTime Now() const;

    std::vector<Platform::Ref<DailyMissionSlotUI>> _missionSlotList;
    VANTREL_FIELD(DailyMissionListUI, _missionSlotList);
    Platform::Ref<Platform::Text> _txtResetTime;
    VANTREL_FIELD(DailyMissionListUI, _txtResetTime);
    Platform::Ref<Platform::GameObject> _locked;
    VANTREL_FIELD(DailyMissionListUI, _locked);
    Platform::Ref<Platform::GameObject> _rewarded;
    VANTREL_FIELD(DailyMissionListUI, _rewarded);
    Platform::Ref<Platform::Button> _btnReward;
    VANTREL_FIELD(DailyMissionListUI, _btnReward);
    Platform::Ref<Platform::Image> _rewardImage;
    VANTREL_FIELD(DailyMissionListUI, _rewardImage);
    Platform::Ref<Platform::GameObject> _claimableOverEffect;
    VANTREL_FIELD(DailyMissionListUI, _claimableOverEffect);
    Platform::Ref<Platform::GameObject> _claimableUnderEffect;
    VANTREL_FIELD(DailyMissionListUI, _claimableUnderEffect);

    Engine::DateTime _expiration = Engine::MaxDateTime();
    std::string _allClearTaskId;
    std::string _allClearRewardId;
    ResyncBackoff _backoff;
    bool _resyncing = false;
    std::function<Clock::time_point()> _utcNow = [] { return Clock::now(); };
    Platform::UIEvent<>::ListenerId _rewardListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI::Lobby
