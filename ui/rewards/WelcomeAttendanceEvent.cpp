/*
 * Joins the attendance, reward and content tables with the account's claim state once, in the
 * constructor. The records are therefore a snapshot, and WelcomeAttendanceUI builds a new object
 * whenever it redraws its data.
 */
#include "ui/rewards/WelcomeAttendanceEvent.h"

#include "data/tables/ContentDetailData.h"
#include "data/tables/ContentType.h"
#include "data/tables/DataManager.h"
#include "data/tables/RewardData.h"
#include "data/tables/WelcomeAttendanceData.h"
#include "match/core/backend/UserData.h"

namespace Vantrel::UI::Lobby
{

WelcomeAttendanceEvent::WelcomeAttendanceEvent(const Engine::UserData& userData)
{
    const auto& tables = Engine::Data::DataManager::Instance();
    for (const auto& [key, row] : tables.WelcomeAttendanceData())
    {
        if (!row)
        {
            continue;
        }
        auto slot = std::make_shared<AttendanceRewardSlotData>();
        for (const std::string& rewardId : row->RewardIds)
        {
            const auto* reward = tables.RewardData().Find(rewardId);
            if (reward == nullptr || !*reward)
            {
                continue;
            }
            const auto* content = tables.ContentData().Find((*reward)->ContentId);
            if (content == nullptr || !*content ||
                (*content)->ContentType == Engine::Data::ContentType::WelcomeAttendancePoint)
            {
                continue;
            }
            // Each accepted reward overwrites the one before, so of two displayable rewards the
            // second gives icon, name and amount together.
            slot->IconPath = (*content)->IconPath;
            slot->ContentNameKey = (*content)->NameKey;
            slot->Amount = (*reward)->Amount;
        }
        slot->TaskId = row->TaskId;
        // The full id list is kept, including ids passed over for display.
        slot->RewardIds = row->RewardIds;
        // Points count from 0 and days from 1: a row with Point 0 is day 1.
        slot->TargetDay = row->Point + 1;
        slot->IsClaimed = userData.HasClaimed(row->TaskId);
        slot->IsClaimable = userData.HasClaimable(row->TaskId);
        _rewardSlotList.push_back(std::move(slot));
    }
}

} // namespace Vantrel::UI::Lobby
