#include "tutorial/observers/TutorialConditionObserver.h"

#include "tutorial/TutorialInvoker.h"
#include "tutorial/conditions/TutorialCondition.h"

#include <algorithm>

namespace Vantrel::Engine::Tutorial
{

void TutorialConditionObserver::AddListener(TutorialCondition& condition)
{
    if (std::find(_conditions.begin(), _conditions.end(), &condition) == _conditions.end())
    {
        _conditions.push_back(&condition);
    }
}

bool TutorialConditionObserver::CheckDirty()
{
    bool dirty = false;
    // A copy: a start attempt never reaches here, but a condition list may change under a re-check.
    const std::vector<TutorialCondition*> conditions = _conditions;
    for (TutorialCondition* condition : conditions)
    {
        dirty = condition->CheckDirty(*this) || dirty;
    }
    return dirty;
}

void TutorialConditionObserver::Notify()
{
    if (CheckDirty())
    {
        TutorialInvoker::CheckTutorials();
    }
}

} // namespace Vantrel::Engine::Tutorial
