#pragma once

#include "match/core/tutorial/TutorialStep.h"

#include <initializer_list>
#include <span>

namespace Vantrel::Engine
{

// The tutorials as the title and the lobby ask for them: whether a step is done, starting its scenario, and
// marking it done on the backend. The tutorial subsystem registers the process's one instance; without one
// no tutorial plays.
class ITutorialInvoker
{
public:
    virtual ~ITutorialInvoker() = default;

    // The step's tutorial task is claimed (a step without a task counts as completed).
    virtual bool IsCompleted(TutorialStep step) const = 0;
    // Starts the step's scenario unless one is playing or the step is completed; true when it started.
    virtual bool TryStartTutorial(TutorialStep step) = 0;
    virtual void RequestTutorialComplete(TutorialStep step) = 0;
    // The player signed out: the tutorial state of the account is forgotten.
    virtual void OnSignOut() {}
    // A scenario plays and, when steps are given, its step is one of them.
    virtual bool IsPlayingAnyOf(std::span<const TutorialStep> steps) const
    {
        (void)steps;
        return false;
    }
    bool IsPlayingTutorial(std::initializer_list<TutorialStep> steps = {}) const
    {
        return IsPlayingAnyOf(std::span<const TutorialStep>(steps.begin(), steps.size()));
    }

    static ITutorialInvoker* Instance() { return Slot(); }
    static void SetInstance(ITutorialInvoker* invoker) { Slot() = invoker; }

private:
    static ITutorialInvoker*& Slot()
    {
        static ITutorialInvoker* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
