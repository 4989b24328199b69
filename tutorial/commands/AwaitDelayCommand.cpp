/*
 * Starts the delay as a detached coroutine under a fresh token; only a wait whose token is still
 * live completes the command, so a cancelled or restarted run ends silently.
 */
#include "tutorial/commands/AwaitDelayCommand.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"

#include <algorithm>

namespace Vantrel::Engine::Tutorial
{

void AwaitDelayCommand::Execute()
{
    TutorialCommand::Execute();
    Platform::Task<void> wait = Wait(std::max(_delayDuration, 0.0f), _wait.Restart());
    wait.Forget();
}

Platform::Task<void> AwaitDelayCommand::Wait(float seconds, Platform::CancellationToken token)
{
    try
    {
        Platform::Task<void> delay = Platform::Delay(seconds, Platform::DelayType::DeltaTime, token);
        co_await delay;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    if (!token.IsCancellationRequested())
    {
        // Stop cancels this very token, so it must come after the check.
        _wait.Stop();
        SetCompleted(true);
    }
}

} // namespace Vantrel::Engine::Tutorial
