#pragma once

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::Data
{

// One reward tier of a sponsorship. Store table SponsorshipRewardData, keyed by ID.
struct SponsorshipRewardData
{
    int32_t ID = 0;
    int32_t TargetPerformance = 0;
    std::vector<int32_t> RewardIds;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("TargetPerformance", self.TargetPerformance);
        visit("RewardIds", self.RewardIds);
    }
};

} // namespace Vantrel::Engine::Data
