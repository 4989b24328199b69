#pragma once

#include "data/tables/BattlePassSeasonRange.h"
#include "match/core/backend/BattlePass.h"

#include <cstdint>

namespace Vantrel::UI::Lobby::BattlePass
{

// The pass level and the points within the current step, as the indicator shows them. Below the season's
// last level the step runs from the level's total to the next level's; at or past the last level it repeats
// the last step, the overflow rewards already paid counting as whole steps.
struct BattlePassProgress
{
    int32_t level = 1;
    int32_t currentStepPoints = 0;
    int32_t maxStepPoints = 0;
    float normalizedProgress = 0.0f;
    // False for the no-data display: level 1, 0/0 and an empty bar.
    bool hasData = false;

    // No rows for the season, no row for the account's level (or for the next one) below the last level, or
    // a step of 0 points give the no-data display.
    static BattlePassProgress Of(const Engine::BattlePass& pass,
                                 const Engine::Data::BattlePassSeasonRange& rows);
};

} // namespace Vantrel::UI::Lobby::BattlePass
