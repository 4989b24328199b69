/*
 * Resolves a reward id in two table lookups, first the reward row and then its content row, and
 * keeps what the first one gave when the second fails.
 */
#include "ui/rewards/ContentAmountPair.h"

#include "data/tables/DataManager.h"
#include "data/tables/RewardData.h"
#include "framework/debug/DebugPrint.h"

namespace Vantrel::UI::Rewards
{

ContentAmountPair::ContentAmountPair(const std::string& rewardId)
{
    const auto& tables = Engine::Data::DataManager::Instance();
    const auto* reward = tables.RewardData().Find(rewardId);
    if (reward == nullptr || *reward == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "Invalid reward id : " + rewardId);
        return;
    }
    // Taken before the content lookup, so a reward whose content is missing still has its amount.
    _amount = (*reward)->Amount;
    const auto* content = tables.ContentData().Find((*reward)->ContentId);
    if (content == nullptr || *content == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "Invalid content id : " + std::to_string((*reward)->ContentId));
        return;
    }
    _contentData = *content;
}

} // namespace Vantrel::UI::Rewards
