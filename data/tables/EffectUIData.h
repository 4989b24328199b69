#pragma once

#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One screen (UI) effect. Store table EffectUIData, keyed by ID.
struct EffectUIData
{
    int32_t ID = 0;
    std::string Path;
    float LifeTime = 0.0f;
    Platform::Vector3 ParticleScale;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("Path", self.Path);
        visit("LifeTime", self.LifeTime);
        visit("ParticleScale", self.ParticleScale);
    }
};

} // namespace Vantrel::Engine::Data
