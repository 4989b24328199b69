/*
 * Resolves a track row into its first reward's content and amount, then derives the claim flags
 * from the account.
 */
#include "ui/rewards/BattlePassRewardData.h"

#include "data/tables/DataManager.h"
#include "data/tables/RewardData.h"
#include "framework/tools/CompositeFormat.h"

namespace Vantrel::UI::Lobby::BattlePass
{

BattlePassRewardData::BattlePassRewardData(const Engine::Data::BattlePassData& row,
                                           const Engine::UserData& account, bool isRepeatableStep)
    : TaskId(row.TaskId), Tier(row.BattlePassType)
{
    const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
    if (!row.RewardIds.empty())
    {
        // Find returns a pointer to a record pointer, so both the entry and the record it holds
        // are checked.
        if (const auto* reward = data.RewardData().Find(row.RewardIds.front()); reward != nullptr && *reward)
        {
            if (const auto* content = data.ContentData().Find((*reward)->ContentId))
            {
                Content = *content;
            }
            Amount = (*reward)->Amount;
        }
    }
    IsClaimable = account.HasClaimable(TaskId);
    IsClaimed = account.HasClaimed(TaskId) && !isRepeatableStep;
    // IsClaimable must be set before this line reads it. At account level 5 a level 6 row is
    // locked even if claimable; at level 6 it is open, unless it is the repeatable step with
    // nothing to claim.
    IsLocked = account.BattlePass.Level < row.Level || (isRepeatableStep && !IsClaimable);
}

std::string BattlePassRewardData::ToString() const
{
    return Tools::CompositeFormat::Format(
        " Content : {0} / Amount : {1}", Content != nullptr ? Content->ContentName() : std::string(), Amount);
}

} // namespace Vantrel::UI::Lobby::BattlePass
