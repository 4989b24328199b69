#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/rewards/IWelcomeAttendanceUI.h"
#include "ui/rewards/TaskPageUI.h"
#include "ui/rewards/WelcomeAttendanceEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The attendance page of the tasks window: the calendar's day slots (AttendanceRewardSlotUI, in day order
// under the list's content), the countdown to the account's next attendance day (one account
// resynchronisation when it has run out) and the page's red dot. It also carries
// the check that opens the tasks window by itself after a scene load when a new day's reward waits.
class WelcomeAttendanceUI final : public TaskPageUI, public Rewards::IWelcomeAttendanceUI
{
public:
    static constexpr const char* kLogTag = "WelcomeAttendanceUI";
    static constexpr const char* kNothingToNotify = "no attendance tasks to notify";
    static constexpr float TIMER_UPDATE_INTERVAL = 1.0f;

    // An attendance day's task is claimable on the account.
    static bool HasClaimableRewardOfAccount();
    bool HasClaimableReward() const override { return HasClaimableRewardOfAccount(); }

    // The scene-load check: unregisters itself, then, in the lobby with at most one screen open, after the
    // attendance tutorial step and past the first launch, opens the window on the attendance page for the
    // claimable days it has not opened it for yet.
    static void CheckAttendance();
    // Registers CheckAttendance on the next scene load, once however often it is asked.
    static void RegisterAttendanceCheck();
    // The attendance tasks the check has opened the window for in this run.
    static const std::vector<std::string>& NotifiedTaskIdList() { return NotifiedTaskIds(); }

    // Takes the lobby's attendance seam; the window calls it at its creation, before the page first wakes.
    void RegisterInstance() { Rewards::IWelcomeAttendanceUI::SetInstance(this); }

    void SetAlarmLayer() override;
    void UpdateData() override;
    void CancelUpdate();

    const std::optional<WelcomeAttendanceEvent>& AttendanceEvent() const { return _welcomeAttendanceEvent; }
    Core::UI::VTScrollListUIBase* DayList() const { return _scroll.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::vector<std::string>& NotifiedTaskIds();
    static std::uint64_t& CheckSubscription();
    void CountDown();
    // Fills the day list with the records once its rows are built (at once when they are).
    void FillList();

    Platform::Ref<Platform::Text> _txtRemaingTime;
    VANTREL_FIELD(WelcomeAttendanceUI, _txtRemaingTime);
    Platform::Ref<Platform::GameObject> _layerAlarm;
    VANTREL_FIELD(WelcomeAttendanceUI, _layerAlarm);
    Platform::Ref<Core::UI::VTScrollListUIBase> _scroll;
    VANTREL_FIELD(WelcomeAttendanceUI, _scroll);

    std::optional<WelcomeAttendanceEvent> _welcomeAttendanceEvent;
    // The countdown of the last UpdateData: running, and the game time to its next step.
    bool _countdownRunning = false;
    float _untilNextStep = 0.0f;
    std::string _expirationFormat;
    // The records wait for the list's rows.
    bool _fillPending = false;
    Platform::Task<void> _scrollInitialTask;
};

} // namespace Vantrel::UI::Lobby
