#pragma once

#include <string>

namespace Vantrel::LocalServices
{

// A rank tier: the players whose MMR reaches `minimumMmr` (and no higher tier's) are in it. A player below
// the lowest tier is unranked.
struct ScenarioRankTier
{
    std::string name;
    float minimumMmr = 0.0F;
};

} // namespace Vantrel::LocalServices
