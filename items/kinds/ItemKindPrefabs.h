#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine
{

// The item effect kinds, by the class names their prefab descriptions (Effect/...) use.
class ItemKindPrefabs
{
public:
    ItemKindPrefabs() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Engine
