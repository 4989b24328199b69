#pragma once

#include "platform/net/FloodLimits.h"
#include "platform/net/GameMode.h"
#include "platform/net/NetAddress.h"
#include "platform/net/SessionDirectoryLink.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Net
{

class INetTransport;
class INetworkObjectProvider;
class INetworkSceneManager;
class NetworkPrefabTable;

// What NetworkRunner::StartGame starts. Settings left alone keep these defaults.
struct StartGameArgs
{
    GameMode Mode = GameMode::Single;
    std::string SessionName;
    // Kept in lower case.
    std::string Region;
    // The session's maximum of players (the host's own player included).
    int PlayerCount = 4;
    // Makes and takes back object instances; none: instantiate from the template and destroy.
    INetworkObjectProvider* ObjectProvider = nullptr;
    INetworkSceneManager* SceneManager = nullptr;
    // Client: the server to connect to. Host, server: the port to listen on.
    NetAddress Address;
    // Where the session's traffic goes; none: ENet over UDP.
    std::shared_ptr<INetTransport> Transport;
    // ENet only. Client: the session's name is looked up through it (a static entry, else the directory)
    // within the connect time-out and joined at the address found; an unknown or lapsed name fails the join
    // as a failed connect does (GameNotFound). None: Address as given. Dedicated server and host: the session
    // is registered in the directory with the advertised host and the bound port while it runs; a name
    // another live server holds is refused (ServerInRoom).
    std::optional<SessionDirectoryLink> Directory;
    // Handed to the server's connect-request listeners.
    std::vector<std::uint8_t> ConnectionToken;
    // The template table; none: NetworkPrefabTable::Global().
    NetworkPrefabTable* Templates = nullptr;
    int TickRate = 60;
    // The networked objects of every scene that finishes loading are registered (otherwise the scene-manager
    // hook calls NetworkRunner::RegisterSceneObjects itself).
    bool RegisterLoadedScenes = true;
    // A client gives up joining after this long without the server's welcome.
    double ConnectTimeoutSeconds = 10.0;
    // Host, server: a connection that has not said hello after this long is dropped, so that silent
    // connections cannot hold the places of real players.
    double AdmissionSeconds = 3.0;
    // Host, server: what each client connection may send per second.
    FloodLimits Flood;
    // Host, server: snapshots per second to each client (0: one per tick), at most the tick rate.
    int SnapshotRate = 0;
    // Host, server: about the most bytes of object state in one snapshot; past it the objects wait by
    // priority for the next one (0: no limit).
    std::size_t SnapshotBudgetBytes = 1200;
};

} // namespace Vantrel::Platform::Net
