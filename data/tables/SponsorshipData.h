#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One sponsorship with its reward tiers. Store table SponsorshipData, keyed by ID.
struct SponsorshipData
{
    int32_t ID = 0;
    std::string SponsorshipNameKey;
    std::string SponsorshipIconPath;
    int32_t UnlockStadium = 0;
    float TargetPerformance = 0.0f;
    std::vector<int32_t> SponsorshipRewardIds;

    // Localised text of SponsorshipNameKey.
    std::string SponsorshipName() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("SponsorshipNameKey", self.SponsorshipNameKey);
        visit("SponsorshipIconPath", self.SponsorshipIconPath);
        visit("UnlockStadium", self.UnlockStadium);
        visit("TargetPerformance", self.TargetPerformance);
        visit("SponsorshipRewardIds", self.SponsorshipRewardIds);
    }
};

} // namespace Vantrel::Engine::Data
