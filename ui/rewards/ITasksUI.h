#pragma once

#include "ui/rewards/TasksTab.h"

namespace Vantrel::UI::Rewards
{

// The tasks window. It registers itself as the process's one instance.
class ITasksUI
{
public:
    virtual ~ITasksUI() = default;

    // Opens the window on the tab.
    virtual void Open(TasksTab tab) = 0;

    static ITasksUI* Instance() { return Slot(); }
    static void SetInstance(ITasksUI* instance) { Slot() = instance; }

private:
    static ITasksUI*& Slot()
    {
        static ITasksUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI::Rewards
