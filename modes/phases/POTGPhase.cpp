/*
 * Turns the dead zone off and has the mode rules process the game result on entry, then stops all
 * sounds one frame after leaving begins.
 */
#include "modes/phases/POTGPhase.h"

#include "framework/sound/SoundManager.h"
#include "hero/world/DeadZoneEvent.h"
#include "modes/GameModeManager.h"
#include "platform/async/Waits.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

Platform::Task<void> POTGPhase::Enter(Platform::Net::NetworkRunner& runner)
{
    // The phase or the runner may be gone once the base entry has been awaited, so both are
    // tracked and checked before use.
    Platform::Ref<POTGPhase> self(this);
    Platform::Ref<Platform::Net::NetworkRunner> runnerRef(&runner);
    Platform::Task<void> base = GamePhaseStateMachine::Enter(runner);
    co_await base;
    if (self.Get() == nullptr || runnerRef.Get() == nullptr)
    {
        co_return;
    }
    DeadZoneEvent::Trigger(DeadZoneEvent::E::Off, runnerRef.Get());
    if (GameModeManager::HasInstance())
    {
        GameModeManager::Current()->ProcessGameResult(*runnerRef.Get());
    }
}

Platform::Task<void> POTGPhase::Exit()
{
    // No member is used after this wait, so no reference to the phase is kept.
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    if (Core::SoundManager* sound = Core::SoundManager::Current())
    {
        sound->StopAll();
    }
}

} // namespace Vantrel::Engine
