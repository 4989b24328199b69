#pragma once

#include "data/tables/BattlePassData.h"
#include "data/tables/BattlePassType.h"
#include "framework/ui/ISlotUIData.h"
#include "match/core/backend/UserData.h"
#include "ui/rewards/BattlePassRewardData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

// One step of the pass track: a level of the season with at most one reward per tier. A second row of a tier
// at the same step is logged as a duplicate and left out.
class BattlePassTrackSlotData final : public Core::UI::ISlotUIData
{
public:
    static constexpr const char* kLogTag = "BattlePassTrackSlotData";

    BattlePassTrackSlotData(int32_t step, int32_t targetPoints, bool isRepeatableStep,
                            const std::vector<const Engine::Data::BattlePassData*>& rows,
                            const Engine::UserData& account);

    int32_t Step = 0;
    int32_t TargetPoints = 0;
    // The season's final step, whose reward can be earned again and again.
    bool IsRepeatableStep = false;

    const std::map<Engine::Data::BattlePassType, BattlePassRewardData>& TierRewardMap() const
    {
        return _tierRewardMap;
    }
    // "30+" for a repeatable step at level 31, otherwise the level.
    std::string StepString() const;

private:
    std::map<Engine::Data::BattlePassType, BattlePassRewardData> _tierRewardMap;
};

} // namespace Vantrel::UI::Lobby::BattlePass
