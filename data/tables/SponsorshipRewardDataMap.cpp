/*
 * Binds sponsorship reward tiers to their sheet columns.
 */
#include "data/tables/SponsorshipRewardDataMap.h"

namespace Vantrel::Engine::Data
{

SponsorshipRewardDataMap::SponsorshipRewardDataMap()
{
    Map(&SponsorshipRewardData::ID).Name("id");
    Map(&SponsorshipRewardData::TargetPerformance).Name("target_performance");
    // Split at bars with spaces trimmed, so "10 | 11" gives two ids.
    Map(&SponsorshipRewardData::RewardIds).Name("reward_ids").Separators("|").TrimElements();
}

} // namespace Vantrel::Engine::Data
