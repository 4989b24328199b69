/*
 * Binds a task's id and its comma-separated reward list to their sheet columns.
 */
#include "data/tables/OtherTaskDataMap.h"

namespace Vantrel::Engine::Data
{

OtherTaskDataMap::OtherTaskDataMap()
{
    Map(&OtherTaskData::TaskId).Name("task_id");
    Map(&OtherTaskData::RewardIds).Name("reward_ids").Separators(",").TrimElements();
}

} // namespace Vantrel::Engine::Data
