#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine::LevelObjects
{

class InteractionKindRegistry;

// The touch areas of a level (dead, goal, instant boost and teleport areas, small boost pads, wire points)
// and the teleport areas' manager: the component classes their data prefabs name, and the kinds the match's
// level building places from a level file (instant boost areas and wire points are not placed from one).
class AreaObjectClasses
{
public:
    AreaObjectClasses() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
    // Dead and goal areas and small boost pads without a manager; teleport areas with theirs, in the order
    // of their list.
    static void RegisterKinds(InteractionKindRegistry& kinds);
};

} // namespace Vantrel::Engine::LevelObjects
