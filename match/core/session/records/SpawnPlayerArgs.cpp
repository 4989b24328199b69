/*
 * Unpacks the record by position, copying both networked texts into std::string; the four adjacent
 * integers share one type, so swapping two would still compile.
 */
#include "match/core/session/records/SpawnPlayerArgs.h"

namespace Vantrel::Engine
{

std::tuple<std::string, std::string, float, bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
           float, bool>
SpawnPlayerArgs::Deconstruct() const
{
    return {Uid.ToString(), PlayerName.ToString(), Mmr,        Ranked,       HeroID, SkinID,
            HeroLevel,      MasteryLevel,          MasteryExp, HasBattlePass};
}

} // namespace Vantrel::Engine
