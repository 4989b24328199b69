#pragma once

#include "session/launcher/WorldTemplates.h"

#include <filesystem>

namespace Vantrel::Platform
{
class ComponentClassRegistry;
namespace Net
{
class NetworkPrefabTable;
}
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// The networked data prefabs the launcher's world spawn makes a session's world from: the world managers
// (the game manager, the match managers with the phase manager, the team manager), the item spawner and
// the hero spawner, and the records of a connection (`Player`) and of a bot (`Bot`), described under
// <content>/prefabs/session/ and modes/.
class WorldPrefabs
{
public:
    static constexpr const char* PlayerAddress = "session/Player";
    static constexpr const char* BotAddress = "session/Bot";
    static constexpr const char* HeroSpawnerAddress = "session/HeroSpawner";
    static constexpr const char* ItemSpawnerAddress = "session/ItemSpawner";
    // The match screens' emoji record.
    static constexpr const char* EmojiSyncAddress = "ui/hud/EmojiUISyncManager";

    WorldPrefabs() = delete;

    // The records' and the hero spawner's component classes, by the names the descriptions use.
    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);

    // Every template of the world registered in the table (the descriptions must have been loaded into the
    // engine's prefab registry, as the start-up prefabs are; the session's and the match's own are loaded
    // from the content folder when they were not). Throws std::runtime_error naming the first address that
    // has no networked prefab.
    static WorldTemplates Register(Platform::Net::NetworkPrefabTable& table,
                                   const std::filesystem::path& contentRoot);
};

} // namespace Vantrel::Engine
