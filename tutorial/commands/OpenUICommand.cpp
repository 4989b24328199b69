/*
 * Hands the type index of the target class to the current screen manager; a missing manager or an
 * unset class skips only the opening.
 */
#include "tutorial/commands/OpenUICommand.h"

#include "framework/ui/UIManager.h"

namespace Vantrel::Engine::Tutorial
{

void OpenUICommand::Execute()
{
    TutorialCommand::Execute();
    Core::UIManager* screens = Core::UIManager::Current();
    if (screens != nullptr && _targetUIClass.Type() != nullptr)
    {
        screens->OpenUI(_targetUIClass.Type()->Index());
    }
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial
