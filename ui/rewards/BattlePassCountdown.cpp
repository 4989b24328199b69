/*
 * Runs each countdown as a detached coroutine that polls a deadline, then syncs the account,
 * updates the backoff and refreshes the window. The clock, the backoff and the in-flight flag live
 * in a shared State that each run holds on to, so they survive restarts and even the countdown
 * object. The cancellation source belongs to one run only; Restart replaces it, and cancelling it
 * is how a run is stopped from outside.
 */
#include "ui/rewards/BattlePassCountdown.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/UserData.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "ui/rewards/BattlePassUI.h"

#include <exception>
#include <string>
#include <utility>

namespace Vantrel::UI::Lobby::BattlePass
{

namespace
{

constexpr const char* kLogTag = "BattlePassCountdown";

// The time left until `to`, at most a century (an account date may lie beyond the clock's range).
Tools::TimeUtils::TimeSpan Left(Engine::DateTime to, Engine::DateTime now)
{
    const Engine::DateTimeTicks left = to - now;
    const auto century = std::chrono::duration_cast<Engine::DateTimeTicks>(std::chrono::years(100));
    return std::chrono::duration_cast<Tools::TimeUtils::TimeSpan>(left < century ? left : century);
}

} // namespace

BattlePassCountdown::BattlePassCountdown() : _state(std::make_shared<State>()) {}

BattlePassCountdown::~BattlePassCountdown()
{
    Cancel();
}

Engine::DateTime BattlePassCountdown::Now() const
{
    return _state->Now();
}

void BattlePassCountdown::SetUtcClock(std::function<Clock::time_point()> utcNow)
{
    _state->utcNow = std::move(utcNow);
}

void BattlePassCountdown::Cancel()
{
    if (_source)
    {
        // Dropped before the cancel: a countdown resumed by it sees no running source of its own.
        const std::unique_ptr<Platform::CancellationTokenSource> source = std::move(_source);
        source->Cancel();
        source->Dispose();
    }
}

void BattlePassCountdown::Restart(Schedule schedule)
{
    Cancel();
    _source = std::make_unique<Platform::CancellationTokenSource>();
    // The task is not kept; Run gets its own reference to the state, so it may finish a sync after
    // this object is gone.
    Platform::Task<void> run = Run(_state, std::move(schedule), _source->Token());
    run.Forget();
}

Platform::Task<void> BattlePassCountdown::Run(std::shared_ptr<State> state, Schedule schedule,
                                              Platform::CancellationToken token)
{
    try
    {
        while (!token.IsCancellationRequested())
        {
            // Read anew on each pass, so an account updated elsewhere moves the deadline without a
            // restart.
            const Engine::DateTime deadline = schedule.Deadline();
            const Engine::DateTime now = state->Now();
            if (deadline > now)
            {
                schedule.Show(Left(deadline, now));
            }
            else if (!state->resyncing && now >= state->backoff.NextResync(deadline))
            {
                // Reached only with the deadline passed, no sync in flight and the backoff's time
                // come; until then the loop keeps waiting without calling Show.
                break;
            }
            Platform::Task<void> wait = Platform::Delay(kTimerUpdateInterval, token);
            co_await wait;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    // The loop also ends when its condition sees the cancellation, and such a run must not sync.
    if (token.IsCancellationRequested())
    {
        co_return;
    }
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        co_return;
    }
    // Nothing suspends between the loop's check of this flag and this line, so on the main thread
    // two runs cannot both start a sync.
    state->resyncing = true;
    bool synced = false;
    try
    {
        // The sync takes no token, so cancelling the countdown does not stop it.
        Platform::Task<std::shared_ptr<Engine::UserData>> sync = client->Sync();
        co_await sync;
        synced = true;
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::Log(kLogTag, std::string("Sync failed: ") + error.what());
    }
    state->resyncing = false;
    // Recorded even for a cancelled run, because its successor reads the same backoff.
    state->backoff.AfterResync(synced, schedule.SyncedDeadline(), state->Now());
    // A screen that went away or started its countdown anew meanwhile reads the synced account itself.
    if (synced && !token.IsCancellationRequested() && Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().RefreshUI<BattlePassUI>();
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
