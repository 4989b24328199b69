#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Effects
{

// Registers the small effect components (trails, the shock-wave sphere, movers, the contact spawn, the box
// swap, ramp textures, the dead zone's edge glow, the speed lines) under the names effect prefabs give them.
class EffectComponentClasses
{
public:
    EffectComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Effects
