/*
 * Keeps a command's completed flag and the callbacks that its end fires.
 */
#include "tutorial/TutorialCommand.h"

namespace Vantrel::Engine::Tutorial
{

TutorialCommand::TutorialCommand()
{
    _onCompleted.Subscribe([] {});
}

void TutorialCommand::SetCompleted(bool value)
{
    if (value)
    {
        _onCompleted.Invoke();
    }
    else
    {
        ResetCommand();
    }
    // Stored last, so true stands even if a callback ran Init on this command meanwhile.
    _isCompleted = value;
}

void TutorialCommand::OnLoaded()
{
    SetCompleted(false);
}

void TutorialCommand::Init()
{
    _onCompleted.Clear();
    _onCompleted.Subscribe([] {});
    SetCompleted(false);
}

void TutorialCommand::Execute()
{
    _isCompleted = false;
}

} // namespace Vantrel::Engine::Tutorial
