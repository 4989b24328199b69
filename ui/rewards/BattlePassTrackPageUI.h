#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"
#include "ui/rewards/BattlePassAdvertiseReward.h"
#include "ui/rewards/BattlePassExtraTrackTip.h"
#include "ui/rewards/BattlePassPageUI.h"
#include "ui/rewards/BattlePassTrackScrollListUI.h"

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

// The season's reward track page of the battle-pass window: the steps of the account's season with their
// rewards per tier, the activate button offering the pass upgrade (hidden for the top tier), and the
// season's remaining time, counted down every second; when the season is over the account is synchronised
// once and the window refreshed. The list jumps to the step to look at once per opening of the window.
class BattlePassTrackPageUI final : public BattlePassPageUI
{
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* kLogTag = "BattlePassTrackPageUI";
    static constexpr float TIMER_UPDATE_INTERVAL = 1.0f;

    // The season's claimable rewards not announced yet; marks nothing.
    static bool HasClaimableTaskIds();

    Platform::Task<void> Initialize() override;
    void Refresh() override;
    void SetAlarm() override;
    void OnOpen() override;
    void OnClickActivate();
    // Hides the showcased reward (the window's close button was pressed).
    void OnClose() override;

    // The UTC clock the countdown reads (the system clock unless a test sets another).
    void SetUtcClock(std::function<Clock::time_point()> utcNow) { _utcNow = std::move(utcNow); }
    BattlePassTrackScrollListUI* Scroll() const { return _scroll.Get(); }
    // The running countdown, invalid before the first refresh.
    const Platform::Task<void>& Countdown() const { return _countdown; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Platform::Task<void> CountSeasonTime(Platform::Ref<BattlePassTrackPageUI> self,
                                                Platform::CancellationToken token);
    void StopCountdown();

    Platform::Ref<Platform::Button> _btnActivate;
    VANTREL_FIELD(BattlePassTrackPageUI, _btnActivate);
    Platform::Ref<Platform::GameObject> _layerAlarm;
    VANTREL_FIELD(BattlePassTrackPageUI, _layerAlarm);
    Platform::Ref<BattlePassTrackScrollListUI> _scroll;
    VANTREL_FIELD(BattlePassTrackPageUI, _scroll);
    Platform::Ref<BattlePassAdvertiseReward> _advertiseReward;
    VANTREL_FIELD(BattlePassTrackPageUI, _advertiseReward);
    // Shows the tip about the repeatable last step.
    Platform::Ref<Platform::Button> _btnExtraTrackTip;
    VANTREL_FIELD(BattlePassTrackPageUI, _btnExtraTrackTip);
    Platform::Ref<BattlePassExtraTrackTip> _extraTrackTip;
    VANTREL_FIELD(BattlePassTrackPageUI, _extraTrackTip);
    Platform::Ref<Platform::Text> _txtTimeHeader;
    VANTREL_FIELD(BattlePassTrackPageUI, _txtTimeHeader);
    Platform::Ref<Platform::Text> _txtRemainingSeasonTime;
    VANTREL_FIELD(BattlePassTrackPageUI, _txtRemainingSeasonTime);

    bool _isFirstAlignment = false;
    std::unique_ptr<Platform::CancellationTokenSource> _timeCountingSource;
    Platform::Task<void> _countdown;
    std::function<Clock::time_point()> _utcNow = [] { return Clock::now(); };
    Platform::UIEvent<>::ListenerId _activateListener{};
    Platform::UIEvent<>::ListenerId _tipListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby::BattlePass
