#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI::Lobby
{

// Registers the lobby hub's panels (the daily puzzle, the player tags) and the popup closer by the names
// their prefab descriptions give them.
class LobbyPanelComponentClasses
{
public:
    LobbyPanelComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI::Lobby
