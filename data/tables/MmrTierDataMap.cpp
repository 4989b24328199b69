/*
 * Binds the rank-tier sheet to MmrTierData. The sheet gives a tier's lower bound; OrdinalMax has
 * no column in this map.
 */
#include "data/tables/MmrTierDataMap.h"

namespace Vantrel::Engine::Data
{

MmrTierDataMap::MmrTierDataMap()
{
    // Inclusive lower bound that GetTierData compares ratings with.
    Map(&MmrTierData::OrdinalMin).Name("ordinal_min");
    Map(&MmrTierData::NameKey).Name("name_key");
    Map(&MmrTierData::IconPath).Name("icon_path");
    Map(&MmrTierData::SubTierIconPath).Name("sub_tier_icon_path");
    Map(&MmrTierData::MainTierGrade).Name("main_tier_grade");
    Map(&MmrTierData::MainTierNameKey).Name("main_tier_name_key");
}

} // namespace Vantrel::Engine::Data
