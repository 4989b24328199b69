/*
 * Turns an account's pass state and a season's rows into the level, step points and bar fraction
 * to display. Of picks the current step from the rows, with FirstOfLevel finding the row of a
 * level, and each early exit returns a default object whose hasData is false.
 */
#include "ui/rewards/BattlePassProgress.h"

namespace Vantrel::UI::Lobby::BattlePass
{

namespace
{

// Several rows may share a level; the first in range order stands for it. The pointer refers into
// the range's rows.
const Engine::Data::BattlePassData* FirstOfLevel(const Engine::Data::BattlePassSeasonRange& rows,
                                                 int32_t level)
{
    for (const Engine::Data::BattlePassData& row : rows)
    {
        if (row.Level == level)
        {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

BattlePassProgress BattlePassProgress::Of(const Engine::BattlePass& pass,
                                          const Engine::Data::BattlePassSeasonRange& rows)
{
    const Engine::Data::BattlePassData* last = nullptr;
    // The final row iterated counts as the last level, so the rows must come in ascending level
    // order.
    for (const Engine::Data::BattlePassData& row : rows)
    {
        last = &row;
    }
    if (last == nullptr)
    {
        return {};
    }
    int64_t current = 0;
    int64_t needed = 0;
    if (pass.Level < last->Level)
    {
        const Engine::Data::BattlePassData* row = FirstOfLevel(rows, pass.Level);
        const Engine::Data::BattlePassData* next = FirstOfLevel(rows, pass.Level + 1);
        if (row == nullptr || next == nullptr)
        {
            return {};
        }
        // With 280 points, a level total of 250 and a next step of 100, this gives 30 of 100, a
        // bar at 0.3.
        current = static_cast<int64_t>(pass.PassPoints) - row->RequireTotalPoints;
        needed = next->RequireStepPoints;
    }
    else
    {
        needed = last->RequireStepPoints;
        current = static_cast<int64_t>(pass.PassPoints) +
                  static_cast<int64_t>(pass.OverflowRewardCount) * last->RequireStepPoints -
                  last->RequireTotalPoints;
    }
    if (needed == 0)
    {
        return {};
    }
    BattlePassProgress progress;
    progress.level = pass.Level;
    progress.currentStepPoints = static_cast<int32_t>(current);
    progress.maxStepPoints = static_cast<int32_t>(needed);
    progress.normalizedProgress =
        static_cast<float>(static_cast<double>(current) / static_cast<double>(needed));
    progress.hasData = true;
    return progress;
}

} // namespace Vantrel::UI::Lobby::BattlePass
