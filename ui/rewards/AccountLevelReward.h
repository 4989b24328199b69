#pragma once

#include "match/core/backend/UserData.h"
#include "ui/rewards/AccountRewardSlotData.h"
#include "ui/rewards/ILevelReward.h"

#include <memory>
#include <vector>

namespace Vantrel::UI::Rewards
{

// The account track: account experience, the progress within the current account level and one slot per
// account level row with rewards, in table order. Reads the tables of the data manager and a copy of the
// account it is given.
class AccountLevelReward : public ILevelReward
{
public:
    explicit AccountLevelReward(const Engine::UserData& userData);

    float UserExp() const override;
    float ExpProgress() const override;
    std::vector<std::shared_ptr<LevelRewardSlotData>> RewardSlotDataList() const override;
    // The same slots with their stadiums.
    std::vector<std::shared_ptr<AccountRewardSlotData>> AccountSlots() const;

private:
    Engine::UserData _userData;
};

} // namespace Vantrel::UI::Rewards
