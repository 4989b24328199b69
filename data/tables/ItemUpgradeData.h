#pragma once

#include "data/tables/RarityType.h"

#include <cstdint>

namespace Vantrel::Engine::Data
{

// Upgrade price of one item level. Store table ItemUpgradeData, nested by RarityType and then by Level.
struct ItemUpgradeData
{
    int32_t Level = 0;
    Data::RarityType RarityType = static_cast<Data::RarityType>(0);
    int32_t GoldCost = 0;
    int32_t CardCost = 0;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Level", self.Level);
        visit("RarityType", self.RarityType);
        visit("GoldCost", self.GoldCost);
        visit("CardCost", self.CardCost);
    }
};

} // namespace Vantrel::Engine::Data
