/*
 * Listens on the event bus from Execute until the target phase is announced, then completes; the
 * destructor unregisters too, so no event reaches a destroyed command.
 */
#include "tutorial/ingame/AwaitPhaseCommand.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::Tutorial::InGame
{

AwaitPhaseCommand::~AwaitPhaseCommand()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void AwaitPhaseCommand::Execute()
{
    TutorialCommand::Execute();
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void AwaitPhaseCommand::OnEvent(const GamePhaseChangedEvent& event)
{
    if (event.Phase != _targetPhase)
    {
        return;
    }
    // Unregistered before completing, so a repeated phase event does not complete the command
    // twice.
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
