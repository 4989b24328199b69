#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/rewards/BattlePassCountdown.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

// The weekly points of the battle-pass missions page: the account's weekly mission points against the first
// weekly milestone as a bar of equal segments, the claim of that milestone's reward (the button lit while it
// can be claimed) and the countdown to the end of the mission week, after which the account is synced once
// and the window refreshed.
class BattlePassWeeklyPointsIndicator final : public Platform::Behaviour
{
public:
    static constexpr const char* kLogTag = "BattlePassWeeklyPointsIndicator";
    static constexpr const char* kWeeklyMissionMilestonesKey = "weekly_mission_milestones";
    static constexpr const char* kWeeklyMissionTaskIdKey = "weekly_mission_task_id_01";

    // The first milestone of "weekly_mission_milestones"; 0, with an error logged, when the value does not
    // start with a whole number.
    static std::int32_t ParseLimitWeeklyPoints();
    // The fill of each of the segments for the points against the limit: the segments share the limit
    // equally and fill in order. A limit of 0 or below leaves every segment empty.
    static std::vector<float> SegmentFills(std::size_t segments, std::int32_t limit, std::int32_t current);

    void ShowWeeklyPoints();
    void FillSlots(std::int32_t currentWeeklyPoints);
    void OnClickClaimWeeklyRewards();

    std::int32_t LimitWeeklyPoints() const { return _limitWeeklyPoints; }
    BattlePassCountdown& Countdown() { return _timeSource; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Text> _txtProgress;
    VANTREL_FIELD(BattlePassWeeklyPointsIndicator, _txtProgress);
    Platform::Ref<Platform::Text> _txtRemainingTime;
    VANTREL_FIELD(BattlePassWeeklyPointsIndicator, _txtRemainingTime);
    std::vector<Platform::Ref<Platform::Image>> _imgProgressSlots;
    VANTREL_FIELD(BattlePassWeeklyPointsIndicator, _imgProgressSlots);
    Platform::Ref<Platform::Button> _btnClaimWeeklyRewards;
    VANTREL_FIELD(BattlePassWeeklyPointsIndicator, _btnClaimWeeklyRewards);
    Platform::Ref<Platform::Image> _imgButtonBox;
    VANTREL_FIELD(BattlePassWeeklyPointsIndicator, _imgButtonBox);
    Platform::Color _colorNormal = Platform::Color::White();
    VANTREL_FIELD(BattlePassWeeklyPointsIndicator, _colorNormal);
    Platform::Color _colorClaimable = Platform::Color::White();
    VANTREL_FIELD(BattlePassWeeklyPointsIndicator, _colorClaimable);

    std::int32_t _limitWeeklyPoints = 0;
    BattlePassCountdown _timeSource;
    Platform::UIEvent<>::ListenerId _claimListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI::Lobby::BattlePass
