/*
 * Passes the missions page's refresh on to its two lists and sets its alarm marker.
 */
#include "ui/rewards/MissionUI.h"

namespace Vantrel::UI::Lobby
{

void MissionUI::SetAlarmLayer()
{
    if (Platform::GameObject* alarm = _layerAlarm.Get())
    {
        // Both checks are static, so the marker works even when a list reference is empty.
        alarm->SetActive(WeeklyMissionListUI::HasClaimableReward() ||
                         DailyMissionListUI::HasClaimableReward());
    }
}

void MissionUI::UpdateData()
{
    if (WeeklyMissionListUI* weekly = _weeklyMissionList.Get())
    {
        weekly->UpdateData();
    }
    if (DailyMissionListUI* daily = _dailyMissionList.Get())
    {
        daily->UpdateData();
    }
}

} // namespace Vantrel::UI::Lobby
