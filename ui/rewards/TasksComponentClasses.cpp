#include "ui/rewards/TasksComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/rewards/TasksUI.h"
#include "ui/rewards/WelcomeAttendanceUI.h"

namespace Vantrel::UI::Lobby
{

void TasksComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<TasksUI>("TasksUI");
    // The window finds its pages through their common base.
    registry.Register<WelcomeAttendanceUI, TaskPageUI>("WelcomeAttendanceUI");
    // The hub and the attendance check open the window by class.
    (void)Tools::SystemType::Of<TasksUI>();
}

} // namespace Vantrel::UI::Lobby
