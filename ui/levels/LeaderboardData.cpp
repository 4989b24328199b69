/*
 * Builds a leaderboard record from a protobuf map entry: creator id, map name and one slot per
 * row, in the entry's order.
 */
#include "ui/levels/LeaderboardData.h"

#include "definition/common.pb.h"

namespace Vantrel::UI
{

LeaderboardData::LeaderboardData(const commons::MapEntry& entry)
    : CreatorId(entry.creatorid()), MapName(entry.mapname())
{
    LeaderboardSlot.reserve(static_cast<std::size_t>(entry.leaderboard_size()));
    for (const commons::LeaderboardEntry& row : entry.leaderboard())
    {
        LeaderboardSlot.emplace_back(row);
    }
}

} // namespace Vantrel::UI
