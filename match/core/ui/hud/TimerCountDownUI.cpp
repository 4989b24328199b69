/*
 * Waits for the shared tick timer and then calls back, showing nothing meanwhile.
 */
#include "match/core/ui/hud/TimerCountDownUI.h"

#include "platform/async/Waits.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::UI
{

Platform::Task<void> TimerCountDownUI::Countdown(Platform::Net::NetworkRunner& runner,
                                                 Platform::Net::TickTimer timer,
                                                 std::function<void()> onFinished)
{
    Platform::Ref<Platform::Net::NetworkRunner> runnerRef(&runner);
    // The wait also ends when the runner is gone, so the timer is not asked about a dead runner;
    // the callback is then skipped, as an empty one is.
    Platform::Task<void> expired = Platform::WaitUntil(
        [runnerRef, timer]
        { return runnerRef.Get() == nullptr || timer.ExpiredOrNotRunning(*runnerRef.Get()); });
    co_await expired;
    if (runnerRef.Get() != nullptr && onFinished)
    {
        onFinished();
    }
}

} // namespace Vantrel::UI
