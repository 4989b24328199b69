/*
 * Makes the tasks window, its pages and their lists and slots known to a component class registry.
 * Register does all the work in one call: the window first, then the pages with their shared base,
 * then the parts inside them, and last a touch of the window's type so that it can be opened by
 * class.
 */
#include "ui/rewards/TasksComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/rewards/AdvertisementListUI.h"
#include "ui/rewards/AdvertisementSlotUI.h"
#include "ui/rewards/AdvertisementUI.h"
#include "ui/rewards/AttendanceRewardSlotUI.h"
#include "ui/rewards/DailyMissionListUI.h"
#include "ui/rewards/DailyMissionSlotUI.h"
#include "ui/rewards/MissionUI.h"
#include "ui/rewards/TasksUI.h"
#include "ui/rewards/WeeklyMissionListUI.h"
#include "ui/rewards/WeeklyMissionRewardSlotUI.h"
#include "ui/rewards/WelcomeAttendanceUI.h"

namespace Vantrel::UI::Lobby
{

// Each key repeats its class name as a string, so the compiler does not notice when the two drift
// apart.
void TasksComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<TasksUI>("TasksUI");
    // The window finds its pages through their common base.
    registry.Register<WelcomeAttendanceUI, TaskPageUI>("WelcomeAttendanceUI");
    // Without TaskPageUI as the second argument, a lookup by that base would not find the page.
    registry.Register<MissionUI, TaskPageUI>("MissionUI");
    registry.Register<AdvertisementUI, TaskPageUI>("AdvertisementUI");
    registry.Register<AttendanceRewardSlotUI>("AttendanceRewardSlotUI");
    registry.Register<DailyMissionListUI>("DailyMissionListUI");
    registry.Register<DailyMissionSlotUI>("DailyMissionSlotUI");
    registry.Register<WeeklyMissionListUI>("WeeklyMissionListUI");
    registry.Register<WeeklyMissionRewardSlotUI>("WeeklyMissionRewardSlotUI");
    registry.Register<AdvertisementListUI>("AdvertisementListUI");
    registry.Register<AdvertisementSlotUI>("AdvertisementSlotUI");
    // The hub and the attendance check open the window by class.
    (void)Tools::SystemType::Of<TasksUI>();
}

} // namespace Vantrel::UI::Lobby
