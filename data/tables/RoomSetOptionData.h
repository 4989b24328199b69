#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One runner set that raises the room's performance. Store table RoomSetOptionData, keyed by ID.
struct RoomSetOptionData
{
    int32_t ID = 0;
    std::string SetOptionNameKey;
    std::vector<int32_t> HeroIds;
    std::vector<float> PerformanceRates;

    // Localised text of SetOptionNameKey.
    std::string SetOptionName() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("SetOptionNameKey", self.SetOptionNameKey);
        visit("HeroIds", self.HeroIds);
        visit("PerformanceRates", self.PerformanceRates);
    }
};

} // namespace Vantrel::Engine::Data
