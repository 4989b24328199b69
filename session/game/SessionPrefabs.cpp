#include "session/game/SessionPrefabs.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "session/game/GameManager.h"
#include "session/game/SyncedLoadingManager.h"
#include "session/teams/TeamManager.h"

namespace Vantrel::Engine
{

namespace
{

template <class... Components>
Platform::Net::NetworkObject& Register(Platform::Net::NetworkPrefabTable& table, const char* name)
{
    Platform::Net::NetworkPrefabId id;
    if (table.TryGetId(name, id))
    {
        if (Platform::Net::NetworkObject* existing = table.TryGetTemplate(id))
        {
            return *existing;
        }
    }
    Platform::GameObject& object = Platform::GameObject::Create(name);
    object.SetActive(false);
    Platform::Object::DontDestroyOnLoad(&object);
    auto& network = object.AddComponent<Platform::Net::NetworkObject>(name);
    (object.AddComponent<Components>(), ...);
    table.Register(network);
    return network;
}

} // namespace

Platform::Net::NetworkObject& SessionPrefabs::RegisterGameManager(Platform::Net::NetworkPrefabTable& table)
{
    return Register<GameManager, SyncedLoadingManager>(table, GameManagerName);
}

Platform::Net::NetworkObject& SessionPrefabs::RegisterTeamManager(Platform::Net::NetworkPrefabTable& table)
{
    return Register<TeamManager>(table, TeamManagerName);
}

} // namespace Vantrel::Engine
