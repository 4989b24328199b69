/*
 * Moves the local runner's hit points by applying the difference as healing or damage instead of
 * writing the value. Execute starts Run and leaves it detached; Run computes the difference once
 * and hands it to Apply, whole or in equal parts. A cancelled wait ends the run without completing
 * the command, while a missing runner still completes it.
 */
#include "tutorial/ingame/SetHealthCommand.h"

#include "framework/debug/DebugPrint.h"
#include "framework/sound/SoundManager.h"
#include "hero/VTHeroController.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Ref.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

#include <cmath>

namespace Vantrel::Engine::Tutorial::InGame
{

void SetHealthCommand::LoadSound()
{
    Core::SoundManager& sounds = Core::SoundManager::Instance();
    if (sounds.CheckSoundLoading(_soundIdOnSetHealth))
    {
        Platform::Task<void> load = sounds.LoadSoundInfos(_soundIdOnSetHealth);
        load.Forget();
    }
}

void SetHealthCommand::Execute()
{
    TutorialCommand::Execute();
    Platform::Task<void> run = Run(_run.Restart());
    run.Forget();
}

Platform::Task<void> SetHealthCommand::Run(Platform::CancellationToken token)
{
    const Platform::Ref<VTHeroController> hero(InGameLocalPlayer::Hero());
    if (hero.Get() == nullptr)
    {
        Core::DebugPrint::LogError(kLogTag, "Can't find local player's hero controller.");
        SetCompleted(true);
        co_return;
    }
    // Measured once, so hit points gained or lost elsewhere during the steps shift the end value.
    // Going from 100 to 40 in 3 steps makes each step -20.
    const float delta = _hpValueToSet - hero.Get()->CurrentHp();
    if (_interpolateTime > 1 && _interpolateInterval > 0.0f)
    {
        const float step = delta / static_cast<float>(_interpolateTime);
        // Cut to whole milliseconds: an interval of 0.0125 s waits 12 ms.
        const int waitMilliseconds = static_cast<int>(_interpolateInterval * MILLI_SEC_MODIFIER);
        for (int i = 0; i < _interpolateTime; ++i)
        {
            // The runner can disappear during a wait; the loop then ends and the command
            // completes.
            if (hero.Get() == nullptr)
            {
                break;
            }
            Apply(step);
            try
            {
                Platform::Task<void> wait =
                    Platform::Delay(static_cast<float>(waitMilliseconds) / MILLI_SEC_MODIFIER,
                                    Platform::DelayType::DeltaTime, token);
                co_await wait;
            }
            catch (const Platform::OperationCanceledException&)
            {
                co_return;
            }
        }
    }
    else
    {
        Apply(delta);
    }
    SetCompleted(true);
}

void SetHealthCommand::Apply(float amount)
{
    VTHeroController* hero = InGameLocalPlayer::Hero();
    if (hero == nullptr)
    {
        return;
    }
    if (amount > 0.0f)
    {
        hero->RecoveryHp(amount);
    }
    else
    {
        // A zero difference also lands here as damage of 0, and the sound still plays.
        hero->ApplyDamage(Platform::Net::PlayerRef::None(), std::fabs(amount), true);
    }
    Core::SoundManager::Instance().Play(_soundIdOnSetHealth,
                                        Core::SoundManager::SameClipPlayType::StopAndPlay);
}

} // namespace Vantrel::Engine::Tutorial::InGame
