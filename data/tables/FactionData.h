#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One faction of runners. Store table FactionData, keyed by ID.
struct FactionData
{
    int32_t ID = 0;
    std::string FactionNameKey;
    std::string FactionIconPath;
    std::vector<int32_t> HeroIds;

    // Localised text of FactionNameKey.
    std::string FactionName() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("FactionNameKey", self.FactionNameKey);
        visit("FactionIconPath", self.FactionIconPath);
        visit("HeroIds", self.HeroIds);
    }
};

} // namespace Vantrel::Engine::Data
