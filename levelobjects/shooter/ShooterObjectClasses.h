#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::Engine::LevelObjects
{

class InteractionKindRegistry;

// The projectile shooters of a level and their manager: the component classes their data prefabs name, and
// their kind for the match's level building. A shooter takes the body and panel materials the build loaded
// for its projectile id and joins the scene's ProjectileShooterManager in the order of the level file; one
// whose materials did not load is built but never registered, so it never fires.
class ShooterObjectClasses
{
public:
    ShooterObjectClasses() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
    static void RegisterKinds(InteractionKindRegistry& kinds);
};

} // namespace Vantrel::Engine::LevelObjects
