#pragma once

#include "tutorial/conditions/TutorialConditionOf.h"
#include "tutorial/observers/TaskClaimableObserver.h"

namespace Vantrel::Engine::Tutorial
{

// A mastery reward of any runner, at any level, can be claimed. Without the data store or with an empty table
// the flag stays as it was.
class MasteryIncreaseCondition final : public TutorialConditionOf<TaskClaimableObserver>
{
protected:
    void CheckCondition(TaskClaimableObserver& observer) override;
};

} // namespace Vantrel::Engine::Tutorial
