#include "modes/MatchPrefabs.h"

#include "modes/phases/GamePhaseManager.h"
#include "modes/sync/CountdownSyncManager.h"
#include "modes/sync/InGameRaceResultSyncManager.h"
#include "modes/sync/InGameRoundResultSyncManager.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/NetComponentClasses.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{

void MatchPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<GamePhaseManager>("GamePhaseManager");
    registry.Register<CountdownSyncManager>("CountdownSyncManager");
    registry.Register<InGameRoundResultSyncManager>("InGameRoundResultSyncManager");
    registry.Register<InGameRaceResultSyncManager>("InGameRaceResultSyncManager");
}

void MatchPrefabs::LoadPrefabs(const std::filesystem::path& contentRoot)
{
    if (Platform::PrefabRegistry::Contains(MatchManagersAddress))
    {
        return;
    }
    auto classes = std::make_shared<Platform::ComponentClassRegistry>();
    Platform::Net::NetComponentClasses::Register(*classes);
    RegisterComponentClasses(*classes);
    Platform::PrefabLoadOptions options;
    options.Classes = classes;
    Platform::PrefabLibrary library(options);
    const std::filesystem::path file =
        contentRoot / "prefabs" / (std::string(MatchManagersAddress) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        throw std::runtime_error("cannot read the prefab description " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    library.Add(MatchManagersAddress, file.string(), text.str());
    library.LoadAndRegister();
}

Platform::Net::NetworkObject& MatchPrefabs::RegisterMatchManagers(Platform::Net::NetworkPrefabTable& table,
                                                                  const std::filesystem::path& contentRoot)
{
    LoadPrefabs(contentRoot);
    Platform::Net::NetworkPrefabId id;
    if (!table.TryGetId(MatchManagersAddress, id) || table.TryGetTemplate(id) == nullptr)
    {
        id = table.RegisterAddress(MatchManagersAddress);
    }
    Platform::Net::NetworkObject* templateObject = table.TryGetTemplate(id);
    if (templateObject == nullptr)
    {
        throw std::runtime_error(std::string("no networked prefab at ") + MatchManagersAddress);
    }
    return *templateObject;
}

} // namespace Vantrel::Engine
