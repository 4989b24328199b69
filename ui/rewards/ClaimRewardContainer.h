#pragma once

#include "ui/rewards/ContentAmountPair.h"

#include <string>
#include <vector>

namespace Vantrel::UI::Rewards
{

// What one task pays when it is claimed: its backend task id and its rewards in the order of its reward ids.
class ClaimRewardContainer
{
public:
    // One pair per reward-table id, in the order given (missing rows keep a pair without content).
    ClaimRewardContainer(std::string taskId, const std::vector<std::string>& rewardIds);
    ClaimRewardContainer(std::string taskId, std::vector<ContentAmountPair> contentAmountPairs);

    const std::string& TaskId() const { return _taskId; }
    const std::vector<ContentAmountPair>& ContentAmountPairs() const { return _pairs; }

private:
    std::string _taskId;
    std::vector<ContentAmountPair> _pairs;
};

} // namespace Vantrel::UI::Rewards
