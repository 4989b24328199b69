#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One mastery level of one runner. Store table MasteryLevelData, by hero and then by level.
struct MasteryLevelData
{
    std::string TaskId;
    int32_t HeroId = 0;
    int32_t MasteryLevel = 0;
    int32_t RequiredExp = 0;
    std::vector<std::string> RewardIds;
    std::string RewardsIconPath;

    // RewardsIconPath, else the icon of the content of the row's single reward, else the empty text.
    std::string IconPath() const;
    bool HasReward() const { return !RewardIds.empty(); }

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("TaskId", self.TaskId);
        visit("HeroId", self.HeroId);
        visit("MasteryLevel", self.MasteryLevel);
        visit("RequiredExp", self.RequiredExp);
        visit("RewardIds", self.RewardIds);
        visit("RewardsIconPath", self.RewardsIconPath);
    }
};

} // namespace Vantrel::Engine::Data
