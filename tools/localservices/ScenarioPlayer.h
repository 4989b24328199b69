#pragma once

#include <string>

namespace Vantrel::LocalServices
{

// A player the scenario puts in the world before anyone signs in: every new account has them as friends, and
// they stand in the rank leaderboard.
struct ScenarioPlayer
{
    std::string userId;
    std::string nickname;
    std::string runnerTag;
    float mmr = 0.0F;
    std::string heroId;
};

} // namespace Vantrel::LocalServices
