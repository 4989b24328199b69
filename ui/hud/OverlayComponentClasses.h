#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the match's overlay and in-match screen components (fever banner, HP bar, effect texts and
// overlays, settings and loading panels) under the names their prefabs use.
class OverlayComponentClasses
{
public:
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
