#pragma once

#include <filesystem>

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

// The networked data prefab of the match's managers, spawned by the state authority with the match manager:
// the phase machine, the countdown barrier and the round and race result synchronisation, described under
// <content>/prefabs/ with the other start-up prefabs.
class MatchPrefabs
{
public:
    static constexpr const char* MatchManagersAddress = "modes/MatchManagers";

    MatchPrefabs() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
    // Reads and checks the description and registers it with the engine's prefab registry (kept when already
    // registered). Throws PrefabError for a broken one.
    static void LoadPrefabs(const std::filesystem::path& contentRoot);
    // The prefab registered in the template table (loaded first when the engine lacks it); its template.
    static Platform::Net::NetworkObject& RegisterMatchManagers(Platform::Net::NetworkPrefabTable& table,
                                                               const std::filesystem::path& contentRoot);
};

} // namespace Vantrel::Engine
