#pragma once

#include "ui/rewards/LevelRewardSlotData.h"

#include <string>

namespace Vantrel::UI::Rewards
{

// A slot of the account track: also names the stadium its level leads to.
class AccountRewardSlotData : public LevelRewardSlotData
{
public:
    std::string TargetStadiumId;
};

} // namespace Vantrel::UI::Rewards
