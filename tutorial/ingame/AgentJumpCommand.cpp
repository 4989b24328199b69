/*
 * Starts a jump on the local player's hero through its movement controller and completes in the
 * same call; a missing hero or controller only skips the jump.
 */
#include "tutorial/ingame/AgentJumpCommand.h"

#include "hero/VTHeroController.h"
#include "hero/movement/HeroMovementController.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

namespace Vantrel::Engine::Tutorial::InGame
{

void AgentJumpCommand::Execute()
{
    TutorialCommand::Execute();
    if (VTHeroController* hero = InGameLocalPlayer::Hero())
    {
        if (HeroMovementController* movement = hero->NetworkCC())
        {
            (void)movement->BeginJump();
        }
    }
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
