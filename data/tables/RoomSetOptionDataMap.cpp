/*
 * Binds room set rows to their sheet columns.
 */
#include "data/tables/RoomSetOptionDataMap.h"

namespace Vantrel::Engine::Data
{

RoomSetOptionDataMap::RoomSetOptionDataMap()
{
    Map(&RoomSetOptionData::ID).Name("id");
    Map(&RoomSetOptionData::SetOptionNameKey).Name("set_option_name_key");
    // One cell holds the whole list: "101 | 102" is split at the bar and trimmed to 101 and 102.
    Map(&RoomSetOptionData::HeroIds).Name("hero_ids").Separators("|").TrimElements();
    Map(&RoomSetOptionData::PerformanceRates).Name("performance_rates").Separators("|").TrimElements();
}

} // namespace Vantrel::Engine::Data
