#pragma once

#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// The icon of a progression row's rewards (account, mastery and attendance rows).
class RewardIconPath
{
public:
    // rewardsIconPath when it is not empty; else, for exactly one reward id, the icon of the content of that
    // reward (reward and content tables of DataManager) when both rows exist; else rewardsIconPath.
    static std::string Resolve(const std::string& rewardsIconPath, const std::vector<std::string>& rewardIds);
};

} // namespace Vantrel::Engine::Data
