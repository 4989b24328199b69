#pragma once

#include "platform/async/Task.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/rewards/BattlePassCountdown.h"
#include "ui/rewards/BattlePassMissionListUI.h"
#include "ui/rewards/BattlePassPageUI.h"
#include "ui/rewards/BattlePassStockIndicator.h"
#include "ui/rewards/BattlePassWeeklyPointsIndicator.h"

#include <chrono>
#include <functional>
#include <set>
#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

// The missions page of the battle-pass window: the five daily and five battle-pass missions as rows, the
// weekly points and the points stock, and the countdown to the daily refresh, after which the account is
// synced once and the window refreshed. Its dot announces the claimable missions (the pass missions only for
// a player above the Normal tier) and the weekly reward, each once.
class BattlePassMissionPageUI final : public BattlePassPageUI
{
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* kLogTag = "BattlePassMissionPageUI";
    static constexpr float TIMER_UPDATE_INTERVAL = BattlePassCountdown::kTimerUpdateInterval;

    // The missions' reward tasks that are claimable and not notified yet; marks nothing.
    static bool TryCheckClaimableMissionRewards(std::set<std::string>& claimableTaskIdSet);
    // The weekly reward's task, and whether it is claimable and not notified yet; marks nothing.
    static bool TryCheckClaimableWeeklyMissionRewards(std::string& weeklyMissionTaskId);
    static bool HasClaimableTaskIds();

    Platform::Task<void> Initialize() override;
    void Refresh() override;
    void SetAlarm() override;

    // The UTC clock of the page's countdowns, its indicators' and its rows'.
    void SetUtcClock(std::function<Clock::time_point()> utcNow);
    BattlePassMissionListUI* Scroll() const { return _scroll.Get(); }
    BattlePassWeeklyPointsIndicator* WeeklyPointsIndicator() const { return _weeklyPointsIndicator.Get(); }
    BattlePassStockIndicator* StockIndicator() const { return _stockIndicator.Get(); }
    BattlePassCountdown& Countdown() { return _timeCountingSource; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::GameObject> _layerMissionAlarm;
    VANTREL_FIELD(BattlePassMissionPageUI, _layerMissionAlarm);
    Platform::Ref<Platform::GameObject> _layerWeeklyRewardAlarm;
    VANTREL_FIELD(BattlePassMissionPageUI, _layerWeeklyRewardAlarm);
    Platform::Ref<BattlePassMissionListUI> _scroll;
    VANTREL_FIELD(BattlePassMissionPageUI, _scroll);
    Platform::Ref<BattlePassStockIndicator> _stockIndicator;
    VANTREL_FIELD(BattlePassMissionPageUI, _stockIndicator);
    Platform::Ref<BattlePassWeeklyPointsIndicator> _weeklyPointsIndicator;
    VANTREL_FIELD(BattlePassMissionPageUI, _weeklyPointsIndicator);
    Platform::Ref<Platform::Text> _txtTimeHeader;
    VANTREL_FIELD(BattlePassMissionPageUI, _txtTimeHeader);
    Platform::Ref<Platform::Text> _txtRemainingRefreshTime;
    VANTREL_FIELD(BattlePassMissionPageUI, _txtRemainingRefreshTime);

    BattlePassCountdown _timeCountingSource;
    std::function<Clock::time_point()> _utcNow = [] { return Clock::now(); };
};

} // namespace Vantrel::UI::Lobby::BattlePass
