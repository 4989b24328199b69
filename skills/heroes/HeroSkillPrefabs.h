#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine
{

// The runners' skill effect kinds, by the class names their prefab descriptions (Effect/...) use.
class HeroSkillPrefabs
{
public:
    HeroSkillPrefabs() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::Engine
