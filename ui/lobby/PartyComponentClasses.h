#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI::Lobby
{

// Registers the party and friends components of the lobby by the names their prefab descriptions give them.
class PartyComponentClasses
{
public:
    PartyComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI::Lobby
