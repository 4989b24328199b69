#pragma once

#include "data/tables/RarityType.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// Cooldown and colour of one item rarity. Store table ItemRarityData, keyed by RarityType.
struct ItemRarityData
{
    Data::RarityType RarityType = static_cast<Data::RarityType>(0);
    float CoolDown = 0.0f;
    std::string ColorHexCode;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("RarityType", self.RarityType);
        visit("CoolDown", self.CoolDown);
        visit("ColorHexCode", self.ColorHexCode);
    }
};

} // namespace Vantrel::Engine::Data
