/*
 * Passes the configured flag to the current screen manager, if there is one, and completes within
 * the same call.
 */
#include "tutorial/commands/EscapeLockStateCommand.h"

#include "framework/ui/UIManager.h"

namespace Vantrel::Engine::Tutorial
{

void EscapeLockStateCommand::Execute()
{
    TutorialCommand::Execute();
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        screens->SetIsEscapeLocked(_escapeLock);
    }
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial
