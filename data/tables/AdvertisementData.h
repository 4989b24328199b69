#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One rewarded-ad task. Store table AdvertisementData, merged from the three advertisement tiers.
struct AdvertisementData
{
    std::string TaskId;
    std::vector<std::string> RewardIds;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("TaskId", self.TaskId);
        visit("RewardIds", self.RewardIds);
    }
};

} // namespace Vantrel::Engine::Data
