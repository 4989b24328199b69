#include "session/game/SessionPrefabs.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/NetComponentClasses.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "session/game/GameManager.h"
#include "session/game/SyncedLoadingManager.h"
#include "session/teams/TeamManager.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Vantrel::Engine
{

namespace
{

Platform::Net::NetworkObject& RegisterAt(Platform::Net::NetworkPrefabTable& table, const char* address,
                                         const std::filesystem::path& contentRoot)
{
    if (!Platform::PrefabRegistry::Contains(address))
    {
        SessionPrefabs::LoadPrefabs(contentRoot);
    }
    Platform::Net::NetworkPrefabId id;
    if (!table.TryGetId(address, id) || table.TryGetTemplate(id) == nullptr)
    {
        id = table.RegisterAddress(address);
    }
    Platform::Net::NetworkObject* templateObject = table.TryGetTemplate(id);
    if (templateObject == nullptr)
    {
        throw std::runtime_error(std::string("no networked prefab at ") + address);
    }
    return *templateObject;
}

} // namespace

void SessionPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<GameManager>("GameManager");
    registry.Register<SyncedLoadingManager>("SyncedLoadingManager");
    registry.Register<TeamManager>("TeamManager");
}

void SessionPrefabs::LoadPrefabs(const std::filesystem::path& contentRoot)
{
    auto classes = std::make_shared<Platform::ComponentClassRegistry>();
    Platform::Net::NetComponentClasses::Register(*classes);
    RegisterComponentClasses(*classes);
    Platform::PrefabLoadOptions options;
    options.Classes = classes;
    Platform::PrefabLibrary library(options);
    for (const char* address : {GameManagerAddress, TeamManagerAddress})
    {
        if (Platform::PrefabRegistry::Contains(address))
        {
            continue;
        }
        const std::filesystem::path file = contentRoot / "prefabs" / (std::string(address) + ".json");
        std::ifstream in(file, std::ios::binary);
        if (!in)
        {
            throw std::runtime_error("cannot read the prefab description " + file.string());
        }
        std::ostringstream text;
        text << in.rdbuf();
        library.Add(address, file.string(), text.str());
    }
    library.LoadAndRegister();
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
