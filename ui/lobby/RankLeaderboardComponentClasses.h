#pragma once

namespace Vantrel::Platform
{
class ComponentClassRegistry;
}

namespace Vantrel::UI::Lobby
{

// Registers the rank leaderboard's components by the names their prefab descriptions give them.
class RankLeaderboardComponentClasses
{
public:
    RankLeaderboardComponentClasses() = delete;
    static void Register(Platform::ComponentClassRegistry& registry);
};

} // namespace Vantrel::UI::Lobby
