#pragma once

#include "data/tables/DestructionType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// Which destruction kinds an object of one kind destroys. Store table SkillDestructionData, keyed by OwnType.
struct SkillDestructionData
{
    Data::DestructionType OwnType = Data::DestructionType::A;
    std::vector<Data::DestructionType> DestroyTypes;

    // True when an object of this row's kind destroys an object of the target kind.
    bool GetDestructionResult(Data::DestructionType target) const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("OwnType", self.OwnType);
        visit("DestroyTypes", self.DestroyTypes);
    }
};

} // namespace Vantrel::Engine::Data
