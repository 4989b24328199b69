#pragma once

#include "match/core/backend/UserData.h"
#include "ui/rewards/LevelRewardSlotData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::UI::Rewards
{

// Fills the fields both tracks' slots share from one rewarded level row and the account's task states.
class LevelRewardSlotFill final
{
public:
    LevelRewardSlotFill() = delete;

    // A first reward id the reward table lacks gives an amount of 0.
    static void Fill(LevelRewardSlotData& slot, const Engine::UserData& userData, const std::string& taskId,
                     const std::vector<std::string>& rewardIds, int32_t level, int32_t requiredExp,
                     std::string iconPath);
};

} // namespace Vantrel::UI::Rewards
