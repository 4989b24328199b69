#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine::Item
{

// The item system's component classes the data prefabs name: the scene's item manager and the world's item
// object spawner.
class ItemComponentClasses
{
public:
    ItemComponentClasses() = delete;

    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Engine::Item
