/*
 * Reads what is left of the local hero's skill cool-down once, waits that long in game time and
 * completes. The lookup runs from the hero to its data row, to the skill id and to the timer; a
 * missing link leaves the wait at 0, so the command still completes. Cancelling the wait ends it
 * without completion.
 */
#include "tutorial/ingame/AwaitSkillFullCommand.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "hero/VTHeroController.h"
#include "match/core/skills/ISkillManager.h"
#include "match/core/skills/ISkillTriggerComponent.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/net/NetworkRunner.h"
#include "skills/SkillTrigger.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

#include <optional>

namespace Vantrel::Engine::Tutorial::InGame
{

void AwaitSkillFullCommand::Execute()
{
    TutorialCommand::Execute();
    Platform::Task<void> wait = Wait(_wait.Restart());
    wait.Forget();
}

Platform::Task<void> AwaitSkillFullCommand::Wait(Platform::CancellationToken token)
{
    float remaining = 0.0f;
    if (VTHeroController* hero = InGameLocalPlayer::Hero())
    {
        const Data::HeroData* heroData = Data::DataManager::Instance().GetHero(hero->DataID.Get());
        const ISkillManager* skills = ISkillManager::Instance();
        ISkillTriggerComponent* trigger = hero->GetComponentInChildren<ISkillTriggerComponent>(true);
        // The trigger's own runner is preferred; the hero's stands in when there is no trigger or
        // the trigger has no runner.
        const Platform::Net::NetworkRunner* runner =
            trigger != nullptr && trigger->Trigger().Runner() != nullptr ? trigger->Trigger().Runner()
                                                                         : hero->Runner();
        if (heroData != nullptr && skills != nullptr && runner != nullptr)
        {
            // Cool-downs are looked up by the player reference as text together with the skill id.
            const std::optional<Platform::Net::TickTimer> cooldown =
                skills->GetSkillCooldown(hero->PlayerRef().ToString(), heroData->SkillId);
            if (cooldown)
            {
                // The runner turns the timer into seconds left: 3.5 gives a delay of 3.5, and a
                // timer with no remaining time gives 0. A cool-down restarted later does not
                // lengthen the wait.
                remaining = cooldown->RemainingTime(*runner).value_or(0.0f);
            }
        }
    }
    try
    {
        Platform::Task<void> delay = Platform::Delay(remaining, Platform::DelayType::DeltaTime, token);
        co_await delay;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
