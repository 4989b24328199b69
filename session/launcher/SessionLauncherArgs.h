#pragma once

#include "match/core/session/SceneType.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "platform/net/GameMode.h"
#include "platform/net/PlayerRef.h"
#include "session/launcher/ConnectionStatus.h"

#include <functional>
#include <set>
#include <string>

namespace Vantrel::Platform::Net
{
class INetworkSceneManager;
class NetworkObject;
class NetworkRunner;
} // namespace Vantrel::Platform::Net

namespace Vantrel::Engine
{

// What a session is started with: the mode, the room (its name names the session, its region the region),
// the scene-manager hook, the callbacks the launcher reports through, and the scene to switch to after the
// start (NONE keeps the current scene).
struct SessionLauncherArgs
{
    using Runner = Platform::Net::NetworkRunner;
    using PlayerRef = Platform::Net::PlayerRef;

    Platform::Net::GameMode GameMode = Platform::Net::GameMode::Single;
    NetworkRoomInfo RoomInfo;
    Platform::Net::INetworkSceneManager* SceneManager = nullptr;
    // May be absent; the runner may be null or still the previous one at the start of a launch.
    std::function<void(Runner* runner, ConnectionStatus status, const std::string& message)>
        OnConnectionStatusUpdate;
    // Used at most once per launch, then cleared.
    std::function<void(Runner& runner, const NetworkRoomInfo& roomInfo)> OnSpawnWorld;
    std::function<void(Runner& runner, PlayerRef player, bool isMatchmaking)> OnSpawnPlayer;
    std::function<void(Runner& runner, PlayerRef player)> OnDespawnPlayer;
    Engine::SceneType SceneType = Engine::SceneType::NONE;
    // The templates of the objects that last as long as the session (see NetworkObjectPool).
    std::set<const Platform::Net::NetworkObject*> SessionTemplates;
};

} // namespace Vantrel::Engine
