#pragma once

#include "match/core/tutorial/TutorialStep.h"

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
