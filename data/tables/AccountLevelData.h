#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One account level. Store table AccountLevelData, keyed by account level.
struct AccountLevelData
{
    std::string TaskId;
    int32_t AccountLevel = 0;
    int32_t RequiredExp = 0;
    std::vector<std::string> RewardIds;
    std::string RewardsIconPath;
    std::string TargetStadiumId;

    // RewardsIconPath, else the icon of the content of the row's single reward, else the empty text.
    std::string IconPath() const;
    bool HasReward() const { return !RewardIds.empty(); }

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("TaskId", self.TaskId);
        visit("AccountLevel", self.AccountLevel);
        visit("RequiredExp", self.RequiredExp);
        visit("RewardIds", self.RewardIds);
        visit("RewardsIconPath", self.RewardsIconPath);
        visit("TargetStadiumId", self.TargetStadiumId);
    }
};

} // namespace Vantrel::Engine::Data
