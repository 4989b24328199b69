#pragma once

#include <cstdint>

namespace Vantrel::Engine::Data
{

// The catch-up constants of one race rank. Store table RankBasedConsts, keyed by Rank.
struct RankBasedConstData
{
    int32_t Rank = 0;
    float RankAdditionalGroundMaxSpeed = 0.0f;
    float RankAdditionalAirMaxSpeed = 0.0f;
    float RankAdditionalSlopeMaxSpeed = 0.0f;
    float LimitDistance = 0.0f;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Rank", self.Rank);
        visit("RankAdditionalGroundMaxSpeed", self.RankAdditionalGroundMaxSpeed);
        visit("RankAdditionalAirMaxSpeed", self.RankAdditionalAirMaxSpeed);
        visit("RankAdditionalSlopeMaxSpeed", self.RankAdditionalSlopeMaxSpeed);
        visit("LimitDistance", self.LimitDistance);
    }
};

} // namespace Vantrel::Engine::Data
