#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine::LevelObjects
{

class InteractionKindRegistry;

// The lasers of a level and their manager: the component classes their data prefab names, and their kind
// for the match's level building (each laser registers with the scene's LaserEffectManager under the cell
// of its level record).
class LaserObjectClasses
{
public:
    LaserObjectClasses() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
    static void RegisterKinds(InteractionKindRegistry& kinds);
};

} // namespace Vantrel::Engine::LevelObjects
