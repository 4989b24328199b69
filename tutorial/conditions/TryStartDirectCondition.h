/*
 * Compares the step the observer holds as triggered with the target on each check, so a request
 * for another step clears the flag again.
 */
#pragma once

#include "match/core/tutorial/TutorialStep.h"
#include "tutorial/conditions/TutorialConditionOf.h"
#include "tutorial/observers/TutorialPlayObserver.h"

namespace Vantrel::Engine::Tutorial
{

// The last direct start request asked for the target step.
class TryStartDirectCondition final : public TutorialConditionOf<TutorialPlayObserver>
{
public:
    TutorialStep TargetStep() const { return _targetStep; }
    void SetTargetStep(TutorialStep step) { _targetStep = step; }

protected:
    void CheckCondition(TutorialPlayObserver& observer) override
    {
        SetComplete(observer.CurrentTriggeredStep() == _targetStep);
    }

private:
    // Until it is set, only an observer that holds None matches.
    TutorialStep _targetStep = TutorialStep::None;
};

} // namespace Vantrel::Engine::Tutorial
