/*
 * Holds this peer's runners still on entry, lets the server schedule the countdown, and brings
 * input and the bar back one frame after leaving begins.
 */
#include "modes/phases/ReadyCameraPhase.h"

#include "framework/core/VT.h"
#include "hero/IInputManager.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "modes/phases/PhaseAgents.h"
#include "platform/async/Waits.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

Platform::Task<void> ReadyCameraPhase::Enter(Platform::Net::NetworkRunner& runner)
{
    Platform::Ref<ReadyCameraPhase> self(this);
    Platform::Ref<Platform::Net::NetworkRunner> runnerRef(&runner);
    Platform::Task<void> base = GamePhaseStateMachine::Enter(runner);
    co_await base;
    if (self.Get() == nullptr || runnerRef.Get() == nullptr)
    {
        co_return;
    }
    PhaseAgents::Freeze(runnerRef.Get());
    // The server alone asks for the next phase; other peers stop at freezing their runners.
    if (runnerRef->IsServer())
    {
        if (Core::IGamePhaseManager* phases = self->Phases())
        {
            phases->ChangeState(Engine::GamePhase::Countdown, 2.0f);
        }
    }
}

Platform::Task<void> ReadyCameraPhase::Exit()
{
    Platform::Ref<ReadyCameraPhase> self(this);
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    // The runner is read after the wait, since it can be null by then. Input is shown just for a
    // peer with a player, while the bar event below is sent either way.
    const Platform::Net::NetworkRunner* runner = self->Runner();
    if (runner != nullptr && runner->IsPlayer())
    {
        if (IInputManager* input = IInputManager::Instance())
        {
            input->ShowInput();
        }
    }
    UI::TobBarUIEvent::Trigger(UI::TobBarUIEvent::E::On, nullptr, runner);
}

} // namespace Vantrel::Engine
