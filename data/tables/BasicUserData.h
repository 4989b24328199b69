#pragma once

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::Data
{

// The starting deck of a new account (single record).
struct BasicUserData
{
    std::vector<int32_t> StartingDeckItemIds;
    std::vector<int32_t> EquippedDeckItemIds;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("StartingDeckItemIds", self.StartingDeckItemIds);
        visit("EquippedDeckItemIds", self.EquippedDeckItemIds);
    }
};

} // namespace Vantrel::Engine::Data
