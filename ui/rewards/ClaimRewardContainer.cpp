/*
 * Builds a task's reward pairs either from reward ids, one pair for each id with repeats kept, or
 * from a ready list that is moved in as it stands.
 */
#include "ui/rewards/ClaimRewardContainer.h"

#include <utility>

namespace Vantrel::UI::Rewards
{

ClaimRewardContainer::ClaimRewardContainer(std::string taskId, const std::vector<std::string>& rewardIds)
    : _taskId(std::move(taskId))
{
    _pairs.reserve(rewardIds.size());
    for (const std::string& rewardId : rewardIds)
    {
        _pairs.emplace_back(rewardId);
    }
}

ClaimRewardContainer::ClaimRewardContainer(std::string taskId,
                                           std::vector<ContentAmountPair> contentAmountPairs)
    : _taskId(std::move(taskId)), _pairs(std::move(contentAmountPairs))
{
}

} // namespace Vantrel::UI::Rewards
