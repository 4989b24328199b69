/*
 * Holds the tutorial until the dummy runner's object is inactive or gone, or a time limit passes.
 * Execute starts the Wait coroutine with a token from _cts and returns at once. The two ways of
 * giving up differ: a time-out falls through to SetCompleted, while a cancellation returns before
 * it and leaves the command uncompleted.
 */
#include "tutorial/ingame/AwaitDummyAgentDeadCommand.h"

#include "match/core/hero/IAgent.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/TimeoutException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "tutorial/ingame/DummyAgent.h"

namespace Vantrel::Engine::Tutorial::InGame
{

void AwaitDummyAgentDeadCommand::Execute()
{
    TutorialCommand::Execute();
    Platform::Task<void> wait = Wait(_cts.Restart());
    wait.Forget();
}

Platform::Task<void> AwaitDummyAgentDeadCommand::Wait(Platform::CancellationToken token)
{
    IAgent* dummy = DummyAgent::Find();
    if (dummy != nullptr)
    {
        // The agent is read through its object's reference, which a despawn clears.
        const Platform::Ref<Platform::GameObject> object(&dummy->AgentGameObject());
        try
        {
            // A negative limit is raised to 0, so -2 and 0 reach TimeLimit as the same value.
            Platform::Task<void> defeated = Platform::WaitUntil(
                [object] { return object.Get() == nullptr || !object.Get()->ActiveInHierarchy(); }, token,
                Platform::TimeLimit(_timeOutSec > 0.0f ? _timeOutSec : 0.0f));
            co_await defeated;
        }
        catch (const Platform::OperationCanceledException&)
        {
            co_return;
        }
        catch (const Platform::TimeoutException&)
        {
            // The player did not defeat it in time: the course goes on.
        }
    }
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
