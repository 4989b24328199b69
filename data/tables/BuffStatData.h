#pragma once

#include "data/tables/StatType.h"

#include <cstdint>

namespace Vantrel::Engine::Data
{

// One stat change applied while a buff lasts. Store table BuffStats, keyed by ID.
struct BuffStatData
{
    int32_t ID = 0;
    Data::StatType Type = Data::StatType::MaxHp;
    float Value = 0.0f;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("Type", self.Type);
        visit("Value", self.Value);
    }
};

} // namespace Vantrel::Engine::Data
