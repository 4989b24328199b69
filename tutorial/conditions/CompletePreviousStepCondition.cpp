/*
 * Asks the tutorial invoker whether the target step is completed, at reset and on each check
 * alike; without an invoker the step counts as not done.
 */
#include "tutorial/conditions/CompletePreviousStepCondition.h"

#include "tutorial/TutorialInvoker.h"

namespace Vantrel::Engine::Tutorial
{

void CompletePreviousStepCondition::Init()
{
    SetComplete(StepDone());
}

void CompletePreviousStepCondition::CheckCondition(UserDataSyncObserver&)
{
    SetComplete(StepDone());
}

bool CompletePreviousStepCondition::StepDone() const
{
    const TutorialInvoker* invoker = TutorialInvoker::Instance();
    return invoker != nullptr && invoker->IsCompleted(_targetStep);
}

} // namespace Vantrel::Engine::Tutorial
