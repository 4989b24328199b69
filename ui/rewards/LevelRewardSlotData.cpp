#include "ui/rewards/LevelRewardSlotData.h"

namespace Vantrel::UI::Rewards
{

// Changes only this record; IsLocked stays false afterwards because IsRewarded is set.
void LevelRewardSlotData::MarkClaimed()
{
    IsRewardGettable = false;
    IsRewarded = true;
}

} // namespace Vantrel::UI::Rewards
