#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the component classes of the runners screen, its list and skins rows, the upgrade popup and the
// stat lists by the names their prefab descriptions give them, and those of the power-up deck screens.
class RunnersComponentClasses
{
public:
    RunnersComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
