/*
 * Waits out the cool-down of the item in the local hero's first slot, then completes. Execute
 * starts the coroutine and returns; a missing hero, slot or network runner skips the delay but
 * still completes, while a cancellation does not complete.
 */
#include "tutorial/ingame/AwaitItemCooldownCommand.h"

#include "hero/VTHeroController.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkRunner.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

namespace Vantrel::Engine::Tutorial::InGame
{

void AwaitItemCooldownCommand::Execute()
{
    TutorialCommand::Execute();
    Platform::Task<void> wait = Wait(_wait.Restart());
    wait.Forget();
}

Platform::Task<void> AwaitItemCooldownCommand::Wait(Platform::CancellationToken token)
{
    try
    {
        // The slot is read only after this frame has passed, so a state change made meanwhile is
        // seen.
        Platform::Task<void> frame = Platform::NextFrame(token);
        co_await frame;
        const Platform::Ref<VTHeroController> hero(InGameLocalPlayer::Hero());
        // The count is checked first because Get(0) needs a slot to read.
        const bool coolingDown = hero.Get() != nullptr && hero.Get()->ItemSlots.Count() > 0 &&
                                 hero.Get()->ItemSlots.Get(0).State == Item::ItemSlotState::CoolDown;
        const Platform::Net::NetworkRunner* runner = hero.Get() != nullptr ? hero.Get()->Runner() : nullptr;
        if (coolingDown && runner != nullptr)
        {
            // Read once: with 2.5 seconds left the delay is 2.5, whatever happens to the timer
            // later. A timer without a remaining time gives 0.
            const float remaining = hero.Get()->ItemCoolDownTimer.Get().RemainingTime(*runner).value_or(0.0f);
            Platform::Task<void> delay = Platform::Delay(remaining, Platform::DelayType::DeltaTime, token);
            co_await delay;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
