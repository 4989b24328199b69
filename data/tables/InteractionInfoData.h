#pragma once

#include "data/tables/InteractionType.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// Name, description and help video of one kind of level object. Store table InteractionInfoData, keyed by
// Type.
struct InteractionInfoData
{
    Data::InteractionType Type = Data::InteractionType::SpawnPoint;
    std::string NameKey;
    std::string DescKey;
    std::string VideoPath;

    // Localised texts of NameKey and DescKey.
    std::string Name() const;
    std::string Desc() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Type", self.Type);
        visit("NameKey", self.NameKey);
        visit("DescKey", self.DescKey);
        visit("VideoPath", self.VideoPath);
    }
};

} // namespace Vantrel::Engine::Data
