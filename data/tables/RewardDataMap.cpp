/*
 * Binds reward rows to their sheet columns.
 */
#include "data/tables/RewardDataMap.h"

namespace Vantrel::Engine::Data
{

RewardDataMap::RewardDataMap()
{
    Map(&RewardData::ID).Name("reward_id");
    Map(&RewardData::ContentId).Name("content_id").EmptyValue(0);
    // An empty cell gives 1, although the struct's own default is 0.
    Map(&RewardData::Amount).Name("amount").EmptyValue(1);
}

} // namespace Vantrel::Engine::Data
