#pragma once

#include "definition/common.pb.h"
#include "framework/ui/ISlotUIData.h"

#include <cstdint>

namespace Vantrel::UI::Lobby
{

// One row of the rank leaderboard: the place shown (below 1: none; the screen gives unranked players -1)
// and the row's player.
class RankLeaderboardSlotData final : public Core::UI::ISlotUIData
{
public:
    RankLeaderboardSlotData() = default;
    RankLeaderboardSlotData(std::int64_t rank, commons::MmrLeaderboardEntry entry)
        : Rank(rank), LeaderboardEntry(std::move(entry))
    {
    }

    std::int64_t Rank = 0;
    commons::MmrLeaderboardEntry LeaderboardEntry;
};

} // namespace Vantrel::UI::Lobby
