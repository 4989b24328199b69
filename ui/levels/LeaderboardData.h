#pragma once

#include "ui/levels/LeaderboardSlotData.h"

#include <string>
#include <vector>

namespace commons
{
class MapEntry;
} // namespace commons

namespace Vantrel::UI
{

// A user level's leaderboard as its map entry carries it, the rows in the entry's order.
class LeaderboardData
{
public:
    // Throws std::invalid_argument when a row's hero id is not a decimal integer.
    explicit LeaderboardData(const commons::MapEntry& entry);

    std::string CreatorId;
    std::string MapName;
    std::vector<LeaderboardSlotData> LeaderboardSlot;
};

} // namespace Vantrel::UI
