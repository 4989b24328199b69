/*
 * Binds both fields to their columns, with the reward ids split at commas.
 */
#include "data/tables/AdvertisementDataMap.h"

namespace Vantrel::Engine::Data
{

AdvertisementDataMap::AdvertisementDataMap()
{
    Map(&AdvertisementData::TaskId).Name("task_id");
    Map(&AdvertisementData::RewardIds).Name("reward_ids").Separators(",");
}

} // namespace Vantrel::Engine::Data
