/*
 * Starts the claim wait as a detached coroutine and completes the command from inside it. Execute
 * takes a fresh token, which ends the wait of an earlier run, and Wait gives up without completing
 * when that token is cancelled.
 */
#include "tutorial/commands/AwaitClaimCommand.h"

#include "framework/debug/DebugPrint.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"

#include <exception>
#include <sstream>

namespace Vantrel::Engine::Tutorial
{

namespace
{
// No store or no held account counts as not claimed, so the wait goes on.
bool Claimed(const std::string& taskId)
{
    const IUserDataManager* store = IUserDataManager::Instance();
    return store != nullptr && store->UserDataPtr() != nullptr && store->UserDataPtr()->HasClaimed(taskId);
}
} // namespace

void AwaitClaimCommand::Execute()
{
    TutorialCommand::Execute();
    Platform::Task<void> wait = Wait(_claimedId, _timeoutSec, _wait.Restart());
    wait.Forget();
}

Platform::Task<void> AwaitClaimCommand::Wait(std::string taskId, float timeout,
                                             Platform::CancellationToken token)
{
    std::string failure;
    try
    {
        Platform::Task<void> claimed =
            Platform::WaitUntil([taskId] { return Claimed(taskId); }, token,
                                Platform::TimeLimit(timeout, Platform::DelayType::DeltaTime));
        co_await claimed;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    catch (const std::exception& e)
    {
        failure = e.what();
    }
    // Destroying the command cancels the token too, so members may be touched only after this
    // check.
    if (token.IsCancellationRequested())
    {
        co_return;
    }
    if (!failure.empty())
    {
        std::ostringstream seconds;
        seconds << timeout;
        Core::DebugPrint::LogWarning(kLogTag, "Can't claimed " + taskId + " in " + seconds.str() +
                                                  " seconds. an error occured : " + failure);
    }
    // Stop cancels this wait's own token, so it has to follow the check above.
    _wait.Stop();
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial
