/*
 * Makes the match managers' prefab available in two steps: component classes are registered by
 * name, then the description is loaded with that registry and looked up as a template.
 */
#include "modes/MatchPrefabs.h"

#include "modes/phases/GamePhaseManager.h"
#include "modes/sync/CountdownSyncManager.h"
#include "modes/sync/InGameRaceResultSyncManager.h"
#include "modes/sync/InGameRoundResultSyncManager.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/PrefabLoadOptions.h"
#include "platform/net/NetComponentClasses.h"
#include "platform/net/PrefabTemplateLookup.h"

#include <memory>
#include <utility>

namespace Vantrel::Engine
{

void MatchPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    // The strings are the names under which the loader finds these classes; renaming one means
    // changing the prefab description too.
    registry.Register<GamePhaseManager>("GamePhaseManager");
    registry.Register<CountdownSyncManager>("CountdownSyncManager");
    registry.Register<InGameRoundResultSyncManager>("InGameRoundResultSyncManager");
    registry.Register<InGameRaceResultSyncManager>("InGameRaceResultSyncManager");
}

void MatchPrefabs::LoadPrefabs(const std::filesystem::path& contentRoot)
{
    auto classes = std::make_shared<Platform::ComponentClassRegistry>();
    // Both sets of classes go into the registry before LoadMissing, which gets it through the
    // options.
    Platform::Net::NetComponentClasses::Register(*classes);
    RegisterComponentClasses(*classes);
    Platform::PrefabLoadOptions options;
    options.Classes = classes;
    Platform::Net::PrefabTemplateLookup::LoadMissing(contentRoot, {MatchManagersAddress}, std::move(options));
}

Platform::Net::NetworkObject& MatchPrefabs::RegisterMatchManagers(Platform::Net::NetworkPrefabTable& table,
                                                                  const std::filesystem::path& contentRoot)
{
    // Loading comes first so that the lookup below finds the address; repeated calls are fine
    // because a prefab already registered is kept.
    LoadPrefabs(contentRoot);
    return Platform::Net::PrefabTemplateLookup::Template(table, MatchManagersAddress);
}

} // namespace Vantrel::Engine
