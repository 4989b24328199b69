#pragma once

#include "match/core/backend/BattlePassType.h"
#include "match/core/backend/DateTime.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine
{

// The account's battle pass. The empty record (no season, Normal, dates at the minimum) stands for none.
struct BattlePass
{
    std::string SeasonId;
    BattlePassType Type = BattlePassType::Normal;
    std::int32_t Level = 0;
    std::int32_t PassPoints = 0;
    std::int32_t PointsInStock = 0;
    DateTime StockRefillTime = MinDateTime();
    DateTime SeasonEndDate = MinDateTime();
    std::int32_t OverflowRewardCount = 0;

    bool operator==(const BattlePass&) const = default;
};

} // namespace Vantrel::Engine
