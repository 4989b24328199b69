#pragma once

#include "data/tables/BattlePassType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One row of a season's battle-pass track. Store table BattlePassData, keyed by TaskId.
struct BattlePassData
{
    std::string TaskId;
    std::string SeasonId;
    Data::BattlePassType BattlePassType = Data::BattlePassType::Normal;
    std::vector<std::string> RewardIds;
    int32_t RequireStepPoints = 0;
    int32_t RequireTotalPoints = 0;
    int32_t Level = 0;
    bool IsAdvertiseReward = false;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("TaskId", self.TaskId);
        visit("SeasonId", self.SeasonId);
        visit("BattlePassType", self.BattlePassType);
        visit("RewardIds", self.RewardIds);
        visit("RequireStepPoints", self.RequireStepPoints);
        visit("RequireTotalPoints", self.RequireTotalPoints);
        visit("Level", self.Level);
        visit("IsAdvertiseReward", self.IsAdvertiseReward);
    }
};

} // namespace Vantrel::Engine::Data
