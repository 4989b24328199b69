#pragma once

#include "data/tables/ProjectileShooterDirection.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One kind of projectile shooter that the level editor offers. Store table ProjectileShooterData, keyed by
// ID.
struct ProjectileShooterData
{
    int32_t ID = 0;
    std::string Name;
    int32_t EffectID = 0;
    int32_t SkillID = 0;
    std::string MaterialBodyPath;
    std::string MaterialPanelPath;
    Data::ProjectileShooterDirection DirectionMode = Data::ProjectileShooterDirection::Two;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("Name", self.Name);
        visit("EffectID", self.EffectID);
        visit("SkillID", self.SkillID);
        visit("MaterialBodyPath", self.MaterialBodyPath);
        visit("MaterialPanelPath", self.MaterialPanelPath);
        visit("DirectionMode", self.DirectionMode);
    }
};

} // namespace Vantrel::Engine::Data
