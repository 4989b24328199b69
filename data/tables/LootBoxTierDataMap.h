#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/LootBoxTierData.h"

#include <string>
#include <unordered_map>

namespace Vantrel::Engine::Data
{

// Column map of LootBoxTierData: binds every field to its spreadsheet column.
class LootBoxTierDataMap : public BaseDataMap<LootBoxTierData>
{
public:
    LootBoxTierDataMap();

    // Tier names accepted beside the enum's own names (exact, case-sensitive).
    static const std::unordered_map<std::string, Data::LootBoxTier>& TierNames();
};

} // namespace Vantrel::Engine::Data
