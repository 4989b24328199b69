#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI::Lobby
{

// Registers the component classes of the lobby hub and its widgets by the names their prefab descriptions
// give them.
class LobbyComponentClasses
{
public:
    LobbyComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI::Lobby
