#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::UI
{

// One run on the match leaderboard; boards sort by Time, in seconds.
struct LeaderboardInfo
{
    std::string UserId;
    std::string Name;
    float Time = 0.0f;
    std::int32_t HeroId = 0;
};

} // namespace Vantrel::UI
