#pragma once

#include "data/tables/LootBoxTier.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// The tier of a loot-box content. Store table LootBoxTierData (asset table LootBoxData), keyed by ContentId.
struct LootBoxTierData
{
    int32_t ContentId = 0;
    Data::LootBoxTier Tier = Data::LootBoxTier::Common;
    std::string TierString;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ContentId", self.ContentId);
        visit("Tier", self.Tier);
        visit("TierString", self.TierString);
    }
};

} // namespace Vantrel::Engine::Data
