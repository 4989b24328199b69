#pragma once

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::Data
{

// Effect ids grouped under an id. Store table AnimationData, keyed by ID.
struct AnimationData
{
    int32_t ID = 0;
    std::vector<int32_t> EffectIDs;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("EffectIDs", self.EffectIDs);
    }
};

} // namespace Vantrel::Engine::Data
