/*
 * Binds sponsorship rows to their sheet columns; the reward tiers are held as ids, not as nested
 * rows.
 */
#include "data/tables/SponsorshipDataMap.h"

namespace Vantrel::Engine::Data
{

SponsorshipDataMap::SponsorshipDataMap()
{
    Map(&SponsorshipData::ID).Name("id");
    Map(&SponsorshipData::SponsorshipNameKey).Name("sponsorship_name_key");
    Map(&SponsorshipData::SponsorshipIconPath).Name("sponsorship_icon_path");
    Map(&SponsorshipData::UnlockStadium).Name("unlock_stadium");
    Map(&SponsorshipData::TargetPerformance).Name("target_performance");
    // Ids share one cell and are split at bars: "1 | 2" gives 1 and 2.
    Map(&SponsorshipData::SponsorshipRewardIds).Name("sponsorship_reward_ids").Separators("|").TrimElements();
}

} // namespace Vantrel::Engine::Data
