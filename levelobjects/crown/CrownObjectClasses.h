#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine::LevelObjects
{

// The component classes of the crown's networked prefab.
class CrownObjectClasses
{
public:
    CrownObjectClasses() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Engine::LevelObjects
