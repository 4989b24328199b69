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

// The block kinds of a level (pushing, touch-drop, blinking and sound blocks) and their managers: the
// component classes their data prefabs name, and their kinds for the match's level building.
class BlockObjectClasses
{
public:
    BlockObjectClasses() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
    // Pushing blocks by the cell of their level record, sound blocks by theirs, touch-drop
    // and blinking blocks in the order of their lists.
    static void RegisterKinds(LevelObjects::InteractionKindRegistry& kinds);
};

} // namespace Vantrel::Engine
