#pragma once

#include "data/tables/BattlePassSeasonRange.h"
#include "match/core/backend/UserData.h"
#include "ui/rewards/BattlePassTrackSlotData.h"

#include <memory>
#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

// The steps of the account's season, built once from its rows in table order: one step per (level, total
// points), in the order of each step's first row; the step whose total is the season's largest is the
// repeatable last step. No account or no rows give no steps.
class BattlePassTrackProvider
{
public:
    // The account manager's account and its season's rows.
    BattlePassTrackProvider();
    BattlePassTrackProvider(const Engine::Data::BattlePassSeasonRange& rows, const Engine::UserData& account);

    const std::vector<std::shared_ptr<BattlePassTrackSlotData>>& StepData() const { return _stepData; }

private:
    std::vector<std::shared_ptr<BattlePassTrackSlotData>> _stepData;
};

} // namespace Vantrel::UI::Lobby::BattlePass
