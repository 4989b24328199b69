#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI
{

// Registers the locker room's and the skin preview's component classes for the prefab descriptions.
class LockerRoomComponentClasses
{
public:
    LockerRoomComponentClasses() = delete;

    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI
