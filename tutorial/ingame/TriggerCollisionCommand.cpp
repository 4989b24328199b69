/*
 * Listens on the event bus from Execute until a trigger event carries the target number, a reset
 * comes or the command is destroyed; events with other numbers leave it waiting.
 */
#include "tutorial/ingame/TriggerCollisionCommand.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::Tutorial::InGame
{

TriggerCollisionCommand::~TriggerCollisionCommand()
{
    Platform::EventBus::Unregister<LevelObjects::TutorialTriggerEvent>(*this);
}

void TriggerCollisionCommand::Execute()
{
    TutorialCommand::Execute();
    Platform::EventBus::Register<LevelObjects::TutorialTriggerEvent>(*this);
}

void TriggerCollisionCommand::ResetCommand()
{
    Platform::EventBus::Unregister<LevelObjects::TutorialTriggerEvent>(*this);
}

void TriggerCollisionCommand::OnEvent(const LevelObjects::TutorialTriggerEvent& event)
{
    if (event.TriggerNumber != _targetTriggerNumber)
    {
        return;
    }
    // Unregistered before completing, so entering the area again can't complete the command a
    // second time.
    Platform::EventBus::Unregister<LevelObjects::TutorialTriggerEvent>(*this);
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
