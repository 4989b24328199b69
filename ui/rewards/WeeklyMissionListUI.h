#pragma once

#include "match/core/backend/DateTime.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/rewards/ResyncBackoff.h"
#include "ui/rewards/WeeklyMissionRewardSlotUI.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The weekly mission points of the missions page against the configured milestones
// ("weekly_mission_milestones", rising thresholds; milestone n's task and reward under
// "weekly_mission_task_id_0n" and "weekly_mission_reward_ids_0n"): the count against the last threshold, its
// bar, one slot per milestone and the countdown to the weekly reset, which resynchronises the account as the
// daily one does ("00:00:00" at the reset).
class WeeklyMissionListUI final : public Platform::Behaviour
{
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* kLogTag = "WeeklyMissionListUI";
    static constexpr const char* kMilestonesKey = "weekly_mission_milestones";
    static constexpr const char* kResetText = "00:00:00";

    // A milestone the account's points have reached whose task is not claimed yet.
    static bool HasClaimableReward();
    // The configured thresholds as written (three empty ones without the key).
    static std::vector<std::string> MileStones();
    static std::string TaskIdOf(int milestone);
    static std::string RewardIdOf(int milestone);

    void UpdateData();
    void UpdateMissionRewards();
    void UpdateResetTime();

    Engine::DateTime ExpireTime() const { return _expireTime; }
    bool Resyncing() const { return _resyncing; }
    void SetUtcClock(std::function<Clock::time_point()> utcNow) { _utcNow = std::move(utcNow); }

protected:
    void Update() override { UpdateResetTime(); }

private:
    Platform::Task<void> ReSyncUserData();
    Engine::DateTime Now() const;

    std::vector<Platform::Ref<WeeklyMissionRewardSlotUI>> _rewardsSlotList;
    VANTREL_FIELD(WeeklyMissionListUI, _rewardsSlotList);
    Platform::Ref<Platform::Text> _txtResetTime;
    VANTREL_FIELD(WeeklyMissionListUI, _txtResetTime);
    Platform::Ref<Platform::Text> _txtCompletedCount;
    VANTREL_FIELD(WeeklyMissionListUI, _txtCompletedCount);
    Platform::Ref<Platform::Image> _missionPointBar;
    VANTREL_FIELD(WeeklyMissionListUI, _missionPointBar);

    Engine::DateTime _expireTime = Engine::MaxDateTime();
    std::vector<std::string> _weeklyMissionMileStone;
    ResyncBackoff _backoff;
    bool _resyncing = false;
    std::function<Clock::time_point()> _utcNow = [] { return Clock::now(); };
};

} // namespace Vantrel::UI::Lobby
