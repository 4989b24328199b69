#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the my-room screen's components (the screen, its places, rows, popups and sponsorship button) by
// the names their prefab descriptions give them.
class RoomComponentClasses
{
public:
    RoomComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
