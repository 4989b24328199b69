#pragma once

namespace Vantrel::Platform::Net
{
class NetworkObject;
class NetworkPrefabTable;
} // namespace Vantrel::Platform::Net

namespace Vantrel::Engine
{

// The networked templates of a session's world managers, registered in a template table.
class SessionPrefabs
{
public:
    static constexpr const char* GameManagerName = "GameManager";
    static constexpr const char* TeamManagerName = "TeamManager";

    SessionPrefabs() = delete;

    // The game manager's object, which carries the loading barrier too, and the team manager's object:
    // inactive templates kept across scene loads, registered in the table (a template already registered
    // under the name is kept). Returns the game manager's template.
    static Platform::Net::NetworkObject& RegisterGameManager(Platform::Net::NetworkPrefabTable& table);
    static Platform::Net::NetworkObject& RegisterTeamManager(Platform::Net::NetworkPrefabTable& table);
};

} // namespace Vantrel::Engine
