/*
 * Picks the icon for a set of rewards by following the reward id to its content row, with the
 * given path as the fallback at every step.
 */
#include "data/tables/RewardIconPath.h"

#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "data/tables/RewardData.h"

namespace Vantrel::Engine::Data
{

std::string RewardIconPath::Resolve(const std::string& rewardsIconPath,
                                    const std::vector<std::string>& rewardIds)
{
    // No ids or several ids name no single icon, so front() below is reached only with exactly one
    // element.
    if (!rewardsIconPath.empty() || rewardIds.size() != 1)
    {
        return rewardsIconPath;
    }
    const DataManager& store = DataManager::Instance();
    const auto* reward = store.RewardData().Find(rewardIds.front());
    // Both the lookup result and the entry it points to can be null, so both are tested before the
    // double dereference.
    if (reward == nullptr || !*reward)
    {
        return rewardsIconPath;
    }
    const auto* content = store.ContentData().Find((*reward)->ContentId);
    if (content == nullptr || !*content)
    {
        return rewardsIconPath;
    }
    return (*content)->IconPath;
}

} // namespace Vantrel::Engine::Data
