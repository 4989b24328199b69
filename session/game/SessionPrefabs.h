#pragma once

#include <filesystem>
#include <string>

namespace Vantrel::Platform
{
class ComponentClassRegistry;
namespace Net
{
class NetworkObject;
class NetworkPrefabTable;
} // namespace Net
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// The networked data prefabs of a session's world managers, described under <content>/prefabs/session/: the
// game manager's object (which carries the loading barrier too) and the team manager's object.
class SessionPrefabs
{
public:
    static constexpr const char* GameManagerAddress = "session/GameManager";
    static constexpr const char* TeamManagerAddress = "session/TeamManager";

    SessionPrefabs() = delete;

    // The session's component classes, by the names the descriptions use.
    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
    // Reads and checks the session's descriptions under the content folder and registers them with the
    // engine's prefab registry (those already registered are kept). Throws PrefabError for a broken one.
    static void LoadPrefabs(const std::filesystem::path& contentRoot);
    // The prefab registered in the template table (loaded from the content folder first when the engine has
    // no prefab at its address); its dormant template object.
    static Platform::Net::NetworkObject& RegisterGameManager(Platform::Net::NetworkPrefabTable& table,
                                                             const std::filesystem::path& contentRoot);
    static Platform::Net::NetworkObject& RegisterTeamManager(Platform::Net::NetworkPrefabTable& table,
                                                             const std::filesystem::path& contentRoot);
};

} // namespace Vantrel::Engine
