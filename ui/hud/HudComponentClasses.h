#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the HUD's component classes (and the toolkit widgets its prefabs use) by the names the HUD's
// prefab descriptions give them.
class HudComponentClasses
{
public:
    HudComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
