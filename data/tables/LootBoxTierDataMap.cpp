/*
 * Reads a loot-box tier row, taking both the enum and its raw text from one column, with TierNames
 * supplying the sheet's spellings.
 */
#include "data/tables/LootBoxTierDataMap.h"

namespace Vantrel::Engine::Data
{

LootBoxTierDataMap::LootBoxTierDataMap()
{
    Map(&LootBoxTierData::ContentId).Name("content_id");
    Map(&LootBoxTierData::Tier)
        .Name("tier")
        .ValueMapping(TierNames())
        .InvalidValue(Data::LootBoxTier::Common);
    // Bound to the same column as Tier, so the cell's text is kept beside the parsed value, for
    // example "silver_item" next to SilverItem.
    Map(&LootBoxTierData::TierString).Name("tier");
}

} // namespace Vantrel::Engine::Data

namespace Vantrel::Engine::Data
{

const std::unordered_map<std::string, Data::LootBoxTier>& LootBoxTierDataMap::TierNames()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // does not dangle after the call.
    static const std::unordered_map<std::string, Data::LootBoxTier> names{
        {"common", Data::LootBoxTier::Common},
        {"rare", Data::LootBoxTier::Rare},
        {"epic", Data::LootBoxTier::Epic},
        {"legendary", Data::LootBoxTier::Legendary},
        {"silver_item", Data::LootBoxTier::SilverItem},
        {"gold_item", Data::LootBoxTier::GoldItem},
    };
    return names;
}

} // namespace Vantrel::Engine::Data
