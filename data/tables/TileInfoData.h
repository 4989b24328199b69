#pragma once

#include "data/tables/TileType.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// The name of one tile kind. Store table TileInfoData, keyed by Type.
struct TileInfoData
{
    Data::TileType Type = Data::TileType::Block;
    std::string NameKey;

    // Localised text of NameKey.
    std::string Name() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Type", self.Type);
        visit("NameKey", self.NameKey);
    }
};

} // namespace Vantrel::Engine::Data
