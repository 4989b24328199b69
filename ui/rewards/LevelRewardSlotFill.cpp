/*
 * Builds a slot's shared fields from three sources: the level row's values passed in, the reward
 * table for the amount, and the account for the claim states.
 */
#include "ui/rewards/LevelRewardSlotFill.h"

#include "data/tables/DataManager.h"
#include "data/tables/RewardData.h"

#include <utility>

namespace Vantrel::UI::Rewards
{

void LevelRewardSlotFill::Fill(LevelRewardSlotData& slot, const Engine::UserData& userData,
                               const std::string& taskId, const std::vector<std::string>& rewardIds,
                               int32_t level, int32_t requiredExp, std::string iconPath)
{
    slot.TaskId = taskId;
    slot.RewardIds = rewardIds;
    slot.TargetName = std::to_string(level);
    // Reset first, so that a reused slot does not keep an earlier amount when there is no reward
    // id or the lookup fails.
    slot.TargetAmount = 0;
    if (!rewardIds.empty())
    {
        const auto* reward = Engine::Data::DataManager::Instance().RewardData().Find(rewardIds.front());
        // Find's result and the entry it points to can each be empty, so both are tested before
        // Amount is read.
        if (reward != nullptr && *reward)
        {
            slot.TargetAmount = (*reward)->Amount;
        }
    }
    slot.TargetRequiredExp = static_cast<float>(requiredExp);
    slot.IconPath = std::move(iconPath);
    slot.IsRewardGettable = userData.HasClaimable(taskId);
    slot.IsRewarded = userData.HasClaimed(taskId);
}

} // namespace Vantrel::UI::Rewards
