/*
 * Applies one flag to both the local player's runner component and its animator, found through the
 * agent manager; when the agent is no such runner nothing changes, yet the command still
 * completes.
 */
#include "tutorial/ingame/SetHeroComponentStateCommand.h"

#include "hero/VTHeroController.h"
#include "match/core/skills/AgentManager.h"
#include "platform/anim/Animator.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

namespace Vantrel::Engine::Tutorial::InGame
{

void SetHeroComponentStateCommand::Execute()
{
    TutorialCommand::Execute();
    if (auto* hero = dynamic_cast<VTHeroController*>(AgentManager::Get(InGameLocalPlayer::Ref())))
    {
        hero->SetEnabled(_state);
        if (Platform::Animator* animator = hero->Animator())
        {
            animator->SetEnabled(_state);
        }
    }
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
