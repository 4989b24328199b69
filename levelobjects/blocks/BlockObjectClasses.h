#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine
{

namespace LevelObjects
{
class InteractionKindRegistry;
}

// The block kinds of a level (pushing and touch-drop blocks) and their managers: the component classes their
// data prefabs name, and their kinds for the match's level building.
class BlockObjectClasses
{
public:
    BlockObjectClasses() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
    // Pushing blocks by the cell of their level record, touch-drop blocks in the order of their list.
    static void RegisterKinds(LevelObjects::InteractionKindRegistry& kinds);
};

} // namespace Vantrel::Engine
