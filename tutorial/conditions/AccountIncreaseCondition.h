#pragma once

#include "tutorial/conditions/TutorialConditionOf.h"
#include "tutorial/observers/TaskClaimableObserver.h"

namespace Vantrel::Engine::Tutorial
{

// A reward of the account-level table can be claimed. Without the data store or with an empty table the flag
// stays as it was.
class AccountIncreaseCondition final : public TutorialConditionOf<TaskClaimableObserver>
{
protected:
    void CheckCondition(TaskClaimableObserver& observer) override;
};

} // namespace Vantrel::Engine::Tutorial
