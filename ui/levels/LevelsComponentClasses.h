#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the component classes of the user level screens by the names their prefab descriptions give
// them.
class LevelsComponentClasses
{
public:
    LevelsComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
