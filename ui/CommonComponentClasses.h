#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the screens and controls every scene shares (the common popups, the click-sound controls, the
// switch, the tier badge, the atlas icon) by the names their prefab descriptions give them, and their
// classes with the type registry, so that the scenes' data files can name them.
class CommonComponentClasses
{
public:
    CommonComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
