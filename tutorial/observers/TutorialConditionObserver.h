#pragma once

#include <vector>

namespace Vantrel::Engine::Tutorial
{

class TutorialCondition;

// Listens to one source of change for the conditions of its class, keeps the facts they need and re-evaluates
// them when the source changes; asks the runner to look for a startable step when one has just completed.
class TutorialConditionObserver
{
public:
    TutorialConditionObserver() = default;
    virtual ~TutorialConditionObserver() = default;
    TutorialConditionObserver(const TutorialConditionObserver&) = delete;
    TutorialConditionObserver& operator=(const TutorialConditionObserver&) = delete;

    // Appends the condition unless it is listed already.
    void AddListener(TutorialCondition& condition);
    void RemoveAllListeners() { _conditions.clear(); }
    // Re-evaluates every listed condition, in order and without stopping early; true when any just completed.
    bool CheckDirty();
    // Re-evaluates, and asks the runner for a start when a condition just completed.
    virtual void Notify();
    void ForcedNotify() { Notify(); }
    // Stops listening and forgets the conditions.
    virtual void Dispose() { RemoveAllListeners(); }

    std::size_t ListenerCount() const { return _conditions.size(); }

private:
    std::vector<TutorialCondition*> _conditions;
};

} // namespace Vantrel::Engine::Tutorial
