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

// The level objects runners stand on or ride (belts, one-way platforms, springs, moving platforms, rails),
// their triggers and their managers: the component classes their data prefabs name, and their kinds for
// the match's level building.
class RideObjectClasses
{
public:
    RideObjectClasses() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
    // Belts and rails by their managers' index and cells, one-way platforms by cell, moving platforms and
    // springs with none.
    static void RegisterKinds(LevelObjects::InteractionKindRegistry& kinds);
};

} // namespace Vantrel::Engine
