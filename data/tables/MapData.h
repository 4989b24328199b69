#pragma once

#include "data/tables/ModeType.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One level of the mode list (asset table Maps, carried and not read by the game).
struct MapData
{
    int32_t ID = 0;
    Data::ModeType ModeType = Data::ModeType::Main;
    std::string MapCreatorId;
    std::string MapName;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("ModeType", self.ModeType);
        visit("MapCreatorId", self.MapCreatorId);
        visit("MapName", self.MapName);
    }
};

} // namespace Vantrel::Engine::Data
