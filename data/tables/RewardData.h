#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// An amount of one content. Store table RewardData, keyed by ID.
struct RewardData
{
    std::string ID;
    int32_t ContentId = 0;
    int32_t Amount = 0;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("ContentId", self.ContentId);
        visit("Amount", self.Amount);
    }
};

} // namespace Vantrel::Engine::Data
