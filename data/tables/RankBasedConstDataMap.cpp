/*
 * Links the per-rank speed bonuses and the distance limit to their sheet columns; the constructor
 * registers every binding, so the map is complete once it is built.
 */
#include "data/tables/RankBasedConstDataMap.h"

namespace Vantrel::Engine::Data
{

RankBasedConstDataMap::RankBasedConstDataMap()
{
    Map(&RankBasedConstData::Rank).Name("rank");
    Map(&RankBasedConstData::RankAdditionalGroundMaxSpeed).Name("rank_additional_ground_max_speed");
    Map(&RankBasedConstData::RankAdditionalAirMaxSpeed).Name("rank_additional_air_max_speed");
    Map(&RankBasedConstData::RankAdditionalSlopeMaxSpeed).Name("rank_additional_slope_max_speed");
    Map(&RankBasedConstData::LimitDistance).Name("limit_distance");
}

} // namespace Vantrel::Engine::Data
