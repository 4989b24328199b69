/*
 * Switches the local hero's control on or off, at a moment when the race start will not undo it.
 * Execute applies the state directly once the countdown is over; otherwise it registers for phase
 * events, and the running phase starts a coroutine that waits for the hero to become controllable.
 * Both paths end in ApplyState, which completes the command.
 */
#include "tutorial/ingame/ControllableStateCommand.h"

#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "hero/VTHeroController.h"
#include "hero/movement/HeroMovementController.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventBus.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

namespace Vantrel::Engine::Tutorial::InGame
{

ControllableStateCommand::~ControllableStateCommand()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void ControllableStateCommand::Execute()
{
    TutorialCommand::Execute();
    const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
    // Relies on the order of the GamePhase values: Countdown itself still waits for the event, as
    // does a missing phase manager.
    if (phases != nullptr && phases->CurrentPhase() > GamePhase::Countdown)
    {
        ApplyState();
        return;
    }
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void ControllableStateCommand::OnEvent(const GamePhaseChangedEvent& event)
{
    if (event.Phase != GamePhase::Running)
    {
        return;
    }
    // One wait per race start: the phase event of every peer of the process would start another.
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
    Platform::Task<void> wait = ApplyOnceControllable(_wait.Restart());
    wait.Forget();
}

Platform::Task<void> ControllableStateCommand::ApplyOnceControllable(Platform::CancellationToken token)
{
    const Platform::Ref<VTHeroController> hero(InGameLocalPlayer::Hero());
    try
    {
        // A missing or vanished hero also ends the wait; otherwise the command would never
        // complete. ApplyState then logs its warning.
        Platform::Task<void> controllable = Platform::WaitUntil(
            [hero] { return hero.Get() == nullptr || hero.Get()->Controllable(); }, token);
        co_await controllable;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    ApplyState();
}

void ControllableStateCommand::ApplyState()
{
    // The hero is looked up afresh, since the one waited for may be gone.
    if (VTHeroController* hero = InGameLocalPlayer::Hero())
    {
        hero->SetControllable(_controllableState);
        if (_stopAgentImmediately)
        {
            if (HeroMovementController* movement = hero->NetworkCC())
            {
                // Clears the steering already stored, whichever control state was just set.
                movement->InputDirection = Platform::Vector2(0.0f, 0.0f);
            }
        }
        Core::DebugPrint::Log(kLogTag, std::string("Set Controllable State to ") +
                                           (_controllableState ? "True" : "False"));
    }
    else
    {
        Core::DebugPrint::LogWarning(kLogTag, "Can't find local player's agent.");
    }
    // The event path has already unregistered; on the direct path this drops a registration left
    // by an earlier Execute.
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
