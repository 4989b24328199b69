#pragma once

#include "match/core/tutorial/TutorialStep.h"
#include "tutorial/conditions/TutorialConditionOf.h"
#include "tutorial/observers/UserDataSyncObserver.h"

namespace Vantrel::Engine::Tutorial
{

// An earlier step is done; its reset takes the step's state rather than false.
class CompletePreviousStepCondition final : public TutorialConditionOf<UserDataSyncObserver>
{
public:
    void Init() override;

    TutorialStep TargetStep() const { return _targetStep; }
    void SetTargetStep(TutorialStep step) { _targetStep = step; }

protected:
    void CheckCondition(UserDataSyncObserver& observer) override;

private:
    bool StepDone() const;

    TutorialStep _targetStep = TutorialStep::None;
};

} // namespace Vantrel::Engine::Tutorial
