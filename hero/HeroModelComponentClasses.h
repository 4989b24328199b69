#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine
{

// Makes the runner's object model parts usable in prefab descriptions: "VTObject", "VTHero",
// "OrbAcquireDelayTimer" and "TimelineSignalReceiver".
class HeroModelComponentClasses
{
public:
    HeroModelComponentClasses() = delete;

    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Engine
