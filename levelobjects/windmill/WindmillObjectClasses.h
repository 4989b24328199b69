#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine::LevelObjects
{

class InteractionKindRegistry;

// The windmills of a level: the component classes their data prefab names, and their kind for the match's
// level building (each windmill joins the scene's WindmillManager in the order of the level file; one in
// trigger mode also answers its trigger id at the scene's TriggerManager).
class WindmillObjectClasses
{
public:
    WindmillObjectClasses() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
    static void RegisterKinds(InteractionKindRegistry& kinds);
};

} // namespace Vantrel::Engine::LevelObjects
