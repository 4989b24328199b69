#pragma once

#include <cstdint>

namespace Vantrel::Engine::Data
{

// The single record of environment constants (store EnvConsts).
struct EnvConstData
{
    float Gravity = 0.0f;
    float FallMaxSpeed = 0.0f;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Gravity", self.Gravity);
        visit("FallMaxSpeed", self.FallMaxSpeed);
    }
};

} // namespace Vantrel::Engine::Data
