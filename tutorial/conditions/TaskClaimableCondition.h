/*
 * Looks for one task id in the observer's set of claimable tasks, by exact text.
 */
#pragma once

#include "tutorial/conditions/TutorialConditionOf.h"
#include "tutorial/observers/TaskClaimableObserver.h"

#include <string>

namespace Vantrel::Engine::Tutorial
{

// One task can be claimed.
class TaskClaimableCondition final : public TutorialConditionOf<TaskClaimableObserver>
{
public:
    const std::string& TargetTaskId() const { return _targetTaskId; }
    void SetTargetTaskId(std::string taskId) { _targetTaskId = std::move(taskId); }

protected:
    void CheckCondition(TaskClaimableObserver& observer) override
    {
        // Sets false as well as true, so a task that leaves the set makes the condition incomplete
        // again.
        SetComplete(observer.ClaimableTaskIds().contains(_targetTaskId));
    }

private:
    std::string _targetTaskId;
};

} // namespace Vantrel::Engine::Tutorial
