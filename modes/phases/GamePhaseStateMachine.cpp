/*
 * Gives the match phases their shared entry step and their way to reach the phase manager.
 */
#include "modes/phases/GamePhaseStateMachine.h"

#include "framework/core/VT.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "modes/phases/GamePhaseManager.h"
#include "platform/async/Waits.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

Core::IGamePhaseManager* GamePhaseStateMachine::Phases() const
{
    // The owner comes first because the locator holds a single manager, which need not be the one
    // on this object.
    if (GamePhaseManager* owner = GetComponent<GamePhaseManager>())
    {
        return owner;
    }
    return Core::VT::GamePhaseManager();
}

Platform::Task<void> GamePhaseStateMachine::Enter(Platform::Net::NetworkRunner& runner)
{
    Platform::Ref<GamePhaseStateMachine> self(this);
    Platform::Ref<Platform::Net::NetworkRunner> runnerRef(&runner);
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    // Until this line Runner() still gives the runner of the last entry, or null on the first.
    _runner = runnerRef;
    GamePhaseChangedEvent::Trigger(GamePhase(), runnerRef.Get());
}

} // namespace Vantrel::Engine
