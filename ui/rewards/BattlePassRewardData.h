#pragma once

#include "data/tables/BattlePassData.h"
#include "data/tables/BattlePassType.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/DataTypes.h"
#include "match/core/backend/UserData.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

// One reward of one step and tier of the pass track, with the account's claim state. On the season's
// repeatable last step a reward is never claimed for good, and it is locked whenever it is not claimable.
class BattlePassRewardData
{
public:
    BattlePassRewardData(const Engine::Data::BattlePassData& row, const Engine::UserData& account,
                         bool isRepeatableStep);

    std::string TaskId;
    // Absent when the row's first reward id or its content is missing from the tables.
    Engine::Data::RecordPtr<Engine::Data::ContentDetailData> Content;
    // 0 when the reward id is missing from the reward table.
    int32_t Amount = 0;
    Engine::Data::BattlePassType Tier = Engine::Data::BattlePassType::Normal;
    bool IsClaimable = false;
    bool IsClaimed = false;
    // Below the row's level, or on the repeatable step and not claimable.
    bool IsLocked = false;

    // " Content : <name> / Amount : <amount>", for logs.
    std::string ToString() const;
};

} // namespace Vantrel::UI::Lobby::BattlePass
