#pragma once

#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/rewards/DailyMissionListUI.h"
#include "ui/rewards/TaskPageUI.h"
#include "ui/rewards/WeeklyMissionListUI.h"

namespace Vantrel::UI::Lobby
{

// The missions page of the tasks window: the weekly milestones above the daily missions, and the page's red
// dot while a milestone or a daily mission can be claimed.
class MissionUI final : public TaskPageUI
{
public:
    void SetAlarmLayer() override;
    // The weekly list, then the daily list.
    void UpdateData() override;

    WeeklyMissionListUI* WeeklyList() const { return _weeklyMissionList.Get(); }
    DailyMissionListUI* DailyList() const { return _dailyMissionList.Get(); }

private:
    Platform::Ref<Platform::GameObject> _layerAlarm;
    VANTREL_FIELD(MissionUI, _layerAlarm);
    Platform::Ref<WeeklyMissionListUI> _weeklyMissionList;
    VANTREL_FIELD(MissionUI, _weeklyMissionList);
    Platform::Ref<DailyMissionListUI> _dailyMissionList;
    VANTREL_FIELD(MissionUI, _dailyMissionList);
};

} // namespace Vantrel::UI::Lobby
