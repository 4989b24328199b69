#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the lobby frame's components (the top frame, its currency counters, the web view, the localised
// label, the touch effect and the lobby virtual camera) by the names their prefab descriptions give them.
class FrameComponentClasses
{
public:
    FrameComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
