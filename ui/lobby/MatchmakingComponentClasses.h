#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI::Lobby
{

// Registers the matchmaking wait's and the rank tiers' components by the names their prefab descriptions give
// them.
class MatchmakingComponentClasses
{
public:
    MatchmakingComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI::Lobby
