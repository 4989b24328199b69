#pragma once

#include "levelobjects/trigger/TutorialTriggerEvent.h"
#include "platform/toolkit/EventListener.h"
#include "tutorial/TutorialCommand.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// Completes when the local runner enters a tutorial trigger area of the target number (whatever its id).
class TriggerCollisionCommand final : public TutorialCommand,
                                      public Platform::EventListener<LevelObjects::TutorialTriggerEvent>
{
public:
    ~TriggerCollisionCommand() override;

    int TargetTriggerNumber() const { return _targetTriggerNumber; }
    void SetTargetTriggerNumber(int number) { _targetTriggerNumber = number; }

    void Execute() override;
    // Stops listening.
    void ResetCommand() override;
    void OnEvent(const LevelObjects::TutorialTriggerEvent& event) override;

private:
    int _targetTriggerNumber = 0;
};

} // namespace Vantrel::Engine::Tutorial::InGame
