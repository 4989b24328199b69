#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One claimable loot-box task. Store table ClaimableLootBoxTaskData, keyed by TaskId.
struct ClaimableLootBoxTaskData
{
    std::string TaskId;
    std::vector<std::string> RewardIds;
    int32_t Weight = 0;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("TaskId", self.TaskId);
        visit("RewardIds", self.RewardIds);
        visit("Weight", self.Weight);
    }
};

} // namespace Vantrel::Engine::Data
