#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine::LevelObjects
{

class InteractionKindRegistry;

// The trigger areas and tutorial triggers of a level and their managers: the component classes their data
// prefabs name, and their kinds for the match's level building (each added to its manager in the order of
// its list).
class TriggerObjectClasses
{
public:
    TriggerObjectClasses() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
    static void RegisterKinds(InteractionKindRegistry& kinds);
};

} // namespace Vantrel::Engine::LevelObjects
