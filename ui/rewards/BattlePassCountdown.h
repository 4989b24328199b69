#pragma once

#include "framework/tools/TimeUtils.h"
#include "match/core/backend/DateTime.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "ui/rewards/ResyncBackoff.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Vantrel::UI::Lobby::BattlePass
{

// One countdown of the battle-pass screens: once a second, while its deadline lies ahead, it shows the time
// left; when the deadline has come it synchronises the account once and refreshes the battle-pass window,
// and ends. Each start cancels the countdown that runs. A sync that failed, or whose account still holds no
// deadline to come, makes the next one (started by the next refresh) wait (ResyncBackoff), and no second
// sync starts while one is in flight, so a backend that keeps answering a passed time is not asked every
// second. Main thread only.
class BattlePassCountdown
{
public:
    using Clock = std::chrono::system_clock;
    static constexpr float kTimerUpdateInterval = 1.0f;

    struct Schedule
    {
        // The deadline counted to, read at every pass.
        std::function<Engine::DateTime()> Deadline;
        // The deadline of the account a sync brought (the backoff's reset).
        std::function<Engine::DateTime()> SyncedDeadline;
        // Shows the time left, above zero.
        std::function<void(Tools::TimeUtils::TimeSpan)> Show;
    };

    BattlePassCountdown();
    ~BattlePassCountdown();
    BattlePassCountdown(const BattlePassCountdown&) = delete;
    BattlePassCountdown& operator=(const BattlePassCountdown&) = delete;

    void Restart(Schedule schedule);
    void Cancel();
    bool Running() const { return _source != nullptr; }

    Engine::DateTime Now() const;
    void SetUtcClock(std::function<Clock::time_point()> utcNow);
    const ResyncBackoff& Backoff() const { return _state->backoff; }
    bool Resyncing() const { return _state->resyncing; }

private:
    struct State
    {
        ResyncBackoff backoff;
        bool resyncing = false;
        std::function<Clock::time_point()> utcNow = [] { return Clock::now(); };
        Engine::DateTime Now() const { return std::chrono::time_point_cast<Engine::DateTimeTicks>(utcNow()); }
    };

    static Platform::Task<void> Run(std::shared_ptr<State> state, Schedule schedule,
                                    Platform::CancellationToken token);

    std::shared_ptr<State> _state;
    std::unique_ptr<Platform::CancellationTokenSource> _source;
};

} // namespace Vantrel::UI::Lobby::BattlePass
