/*
 * Checks the local hero once per frame in a coroutine until it moves down a slope, then triggers a
 * world text near it and completes. Execute starts the coroutine with a token from _wait and
 * returns without waiting for it. Cancelling that token ends the watch with neither text nor
 * completion.
 */
#include "tutorial/ingame/AnnounceOnSlopeCommand.h"

#include "data/localization/LocalizationManager.h"
#include "hero/VTHeroController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

namespace Vantrel::Engine::Tutorial::InGame
{

void AnnounceOnSlopeCommand::Execute()
{
    TutorialCommand::Execute();
    Platform::Task<void> watch = Watch(_wait.Restart());
    watch.Forget();
}

Platform::Task<void> AnnounceOnSlopeCommand::Watch(Platform::CancellationToken token)
{
    // Looked up once, so the hero must exist when the watch starts; a later one is not picked up.
    const Platform::Ref<VTHeroController> hero(InGameLocalPlayer::Hero());
    const auto slidingDown = [hero]
    {
        VTHeroController* runner = hero.Get();
        HeroMovementController* movement = runner != nullptr ? runner->NetworkCC() : nullptr;
        // Standing still or moving up does not count: a vertical velocity of -0.5 passes, 0 does
        // not.
        return movement != nullptr && movement->OnSlope(true) && movement->IsGrounded.Get() &&
               movement->Velocity.Get().y < 0.0f;
    };
    try
    {
        while (!slidingDown())
        {
            Platform::Task<void> frame = Platform::NextFrame(token);
            co_await frame;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    // Without a localization manager the key itself is shown.
    const std::string text = Data::LocalizationManager::HasInstance()
                                 ? Data::LocalizationManager::Instance().Get(_localizeKeyOnSuccess)
                                 : _localizeKeyOnSuccess;
    // The hero needs no null check: the loop ends only after slidingDown has just found it, with
    // no suspension in between.
    UI::WorldEffectTextUIEvent::Trigger(UI::WorldEffectTextUIEvent::E::Show,
                                        hero.Get()->transform().Position() + _textPositionOffset, text,
                                        Platform::Color(0.0f, 1.0f, 1.0f, 1.0f), kTextDuration);
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
