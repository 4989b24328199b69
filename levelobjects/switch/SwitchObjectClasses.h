#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine::LevelObjects
{

class InteractionKindRegistry;

// The switches, pressure plates and path blockers of a level with their group manager: the component
// classes their data prefabs name, and their kinds for the match's level building (switches and plates join
// the scene's GroupInteractionManager under their group id; the lines between blocker points are built
// after every object is placed).
class SwitchObjectClasses
{
public:
    SwitchObjectClasses() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
    static void RegisterKinds(InteractionKindRegistry& kinds);
};

} // namespace Vantrel::Engine::LevelObjects
