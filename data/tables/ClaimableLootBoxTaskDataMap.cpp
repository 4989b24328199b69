/*
 * Binds each task field to its column header.
 */
#include "data/tables/ClaimableLootBoxTaskDataMap.h"

namespace Vantrel::Engine::Data
{

ClaimableLootBoxTaskDataMap::ClaimableLootBoxTaskDataMap()
{
    Map(&ClaimableLootBoxTaskData::TaskId).Name("task_id");
    // A cell "a, b" gives "a" and "b", since each piece is trimmed after the split.
    Map(&ClaimableLootBoxTaskData::RewardIds).Name("reward_ids").Separators(",").TrimElements();
    Map(&ClaimableLootBoxTaskData::Weight).Name("weight");
}

} // namespace Vantrel::Engine::Data
