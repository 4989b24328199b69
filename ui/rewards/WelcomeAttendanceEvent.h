#pragma once

#include "ui/rewards/AttendanceRewardSlotData.h"

#include <memory>
#include <vector>

namespace Vantrel::Engine
{
struct UserData;
}

namespace Vantrel::UI::Lobby
{

// The welcome attendance calendar of an account: one day record per row of the welcome-attendance table, in
// table order. A day shows the last of its rewards whose reward and content rows exist and which is not an
// attendance point; reward ids without rows are passed over.
class WelcomeAttendanceEvent
{
public:
    explicit WelcomeAttendanceEvent(const Engine::UserData& userData);

    const std::vector<std::shared_ptr<AttendanceRewardSlotData>>& RewardSlotList() const
    {
        return _rewardSlotList;
    }

private:
    std::vector<std::shared_ptr<AttendanceRewardSlotData>> _rewardSlotList;
};

} // namespace Vantrel::UI::Lobby
