#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI::Lobby
{

// Registers the level lists' components (game select and time attack) by the names their prefab descriptions
// give them.
class GameSelectComponentClasses
{
public:
    GameSelectComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI::Lobby
