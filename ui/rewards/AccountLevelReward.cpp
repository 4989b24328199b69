/*
 * Turns the account level table and one account into experience figures and reward slots. The
 * account is copied at construction, so later changes show only in a newly built object, while the
 * table is read again at each call.
 */
#include "ui/rewards/AccountLevelReward.h"

#include "data/tables/AccountLevelData.h"
#include "data/tables/DataManager.h"
#include "ui/rewards/LevelRewardSlotFill.h"

namespace Vantrel::UI::Rewards
{

AccountLevelReward::AccountLevelReward(const Engine::UserData& userData) : _userData(userData) {}

float AccountLevelReward::UserExp() const
{
    return _userData.Exp();
}

float AccountLevelReward::ExpProgress() const
{
    const float section =
        Engine::Data::DataManager::Instance().GetRequiredExpOfAccountLevelSection(_userData.AccountLevel());
    return SectionProgress(_userData.ExpFromCurLevel(), section);
}

std::vector<std::shared_ptr<AccountRewardSlotData>> AccountLevelReward::AccountSlots() const
{
    std::vector<std::shared_ptr<AccountRewardSlotData>> slots;
    for (const auto& [level, row] : Engine::Data::DataManager::Instance().AccountLevelData())
    {
        // Empty rows and rows without a reward get no slot, so slot positions do not match level
        // numbers.
        if (!row || !row->HasReward())
        {
            continue;
        }
        auto slot = std::make_shared<AccountRewardSlotData>();
        LevelRewardSlotFill::Fill(*slot, _userData, row->TaskId, row->RewardIds, row->AccountLevel,
                                  row->RequiredExp, row->IconPath());
        // The shared filling knows nothing of stadiums, so the id is added here.
        slot->TargetStadiumId = row->TargetStadiumId;
        slots.push_back(std::move(slot));
    }
    return slots;
}

std::vector<std::shared_ptr<LevelRewardSlotData>> AccountLevelReward::RewardSlotDataList() const
{
    const auto accountSlots = AccountSlots();
    // Converts the pointers to the base type; the slots themselves are not copied.
    return {accountSlots.begin(), accountSlots.end()};
}

} // namespace Vantrel::UI::Rewards
