/*
 * Connects the session's prefab descriptions with the engine's prefab registry and with a network
 * prefab table. The two Register functions share RegisterAt, which loads the descriptions on first
 * need and then hands back the template for one address. Loading first builds a registry of
 * component classes, because the descriptions refer to components by name.
 */
#include "session/game/SessionPrefabs.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/PrefabLoadOptions.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/NetComponentClasses.h"
#include "platform/net/PrefabTemplateLookup.h"
#include "session/game/GameManager.h"
#include "session/game/SyncedLoadingManager.h"
#include "session/teams/TeamManager.h"

#include <memory>
#include <utility>

namespace Vantrel::Engine
{

namespace
{

// Whichever manager is registered first triggers the load, and that load covers both addresses, so
// the second call normally finds its prefab present.
Platform::Net::NetworkObject& RegisterAt(Platform::Net::NetworkPrefabTable& table, const char* address,
                                         const std::filesystem::path& contentRoot)
{
    if (!Platform::PrefabRegistry::Contains(address))
    {
        SessionPrefabs::LoadPrefabs(contentRoot);
    }
    return Platform::Net::PrefabTemplateLookup::Template(table, address);
}

} // namespace

void SessionPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<GameManager>("GameManager");
    // The loading barrier sits on the game manager's object, so its class must be known although
    // it has no address of its own.
    registry.Register<SyncedLoadingManager>("SyncedLoadingManager");
    registry.Register<TeamManager>("TeamManager");
}

void SessionPrefabs::LoadPrefabs(const std::filesystem::path& contentRoot)
{
    // The registry must be filled before LoadMissing reads any description. It is shared with the
    // options, so it stays alive for as long as they hold it.
    auto classes = std::make_shared<Platform::ComponentClassRegistry>();
    Platform::Net::NetComponentClasses::Register(*classes);
    RegisterComponentClasses(*classes);
    Platform::PrefabLoadOptions options;
    options.Classes = classes;
    Platform::Net::PrefabTemplateLookup::LoadMissing(contentRoot, {GameManagerAddress, TeamManagerAddress},
                                                     std::move(options));
}

Platform::Net::NetworkObject& SessionPrefabs::RegisterGameManager(Platform::Net::NetworkPrefabTable& table,
                                                                  const std::filesystem::path& contentRoot)
{
    return RegisterAt(table, GameManagerAddress, contentRoot);
}

Platform::Net::NetworkObject& SessionPrefabs::RegisterTeamManager(Platform::Net::NetworkPrefabTable& table,
                                                                  const std::filesystem::path& contentRoot)
{
    return RegisterAt(table, TeamManagerAddress, contentRoot);
}

} // namespace Vantrel::Engine
