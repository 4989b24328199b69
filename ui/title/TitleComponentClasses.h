#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the component classes of the title screens, the agreement and the nickname entry by the names
// their prefab descriptions give them.
class TitleComponentClasses
{
public:
    TitleComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
