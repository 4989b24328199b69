#pragma once

#include "match/core/tutorial/TutorialStep.h"
#include "tutorial/observers/TutorialConditionObserver.h"

namespace Vantrel::Engine::Tutorial
{

// Keeps the step of the last direct start request. Its re-check never asks for a start itself: the request
// that it observes goes on to its own start attempt.
class TutorialPlayObserver final : public TutorialConditionObserver
{
public:
    // Takes the step of a start request and re-checks.
    void Observe(TutorialStep step);
    void Notify() override { CheckDirty(); }

    TutorialStep CurrentTriggeredStep() const { return _currentTriggeredStep; }

private:
    TutorialStep _currentTriggeredStep = TutorialStep::None;
};

} // namespace Vantrel::Engine::Tutorial
