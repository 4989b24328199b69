/*
 * Takes a connection from its first contact to a player in the session, or turns it away. A new
 * connection gets a client record that waits for a hello; Admit checks that hello, asks the
 * callbacks, and then either refuses the connection or makes it Active with a player and the full
 * current state. Connections that stay silent too long are dropped. The client table is shared
 * with the rest of the server side, and erasing a record ends every reference to it, so the
 * methods copy what they need first.
 */
#include "platform/net/ServerAdmission.h"

#include "platform/engine/Debug.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/IRunnerHost.h"
#include "platform/net/NetworkConnectRequest.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/ObjectSpawner.h"
#include "platform/net/RunnerState.h"
#include "platform/net/ServerSide.h"

namespace Vantrel::Platform::Net
{

void ServerAdmission::OnConnected(ConnectionId connection)
{
    ClientConnection& client = _server.Clients().Add(connection, _state.LocalTime());
    client.Flood = FloodGuard(_state.Args().Flood, _state.TickRate());
}

void ServerAdmission::OnDisconnected(ConnectionId connection)
{
    ClientConnection* client = _server.Clients().Find(connection);
    if (client == nullptr)
    {
        return;
    }
    // Phase and player are copied because Erase destroys the record. The record goes before
    // RemovePlayer runs, so nothing done there finds this client any more.
    const bool wasActive = client->State == ClientConnection::Phase::Active;
    const PlayerRef player = client->Player;
    _server.Clients().Erase(connection);
    if (wasActive)
    {
        _host.RemovePlayer(player);
    }
}

// Used before a client has a player, so no player is removed. The reason is sent before the
// disconnect, and the id is copied since the record ends with Erase.
void ServerAdmission::Refuse(ClientConnection& client, NetConnectFailedReason reason, const std::string& why)
{
    const ConnectionId connection = client.Connection;
    Debug::Log("NetworkRunner: refused connection " + std::to_string(connection) + ": " +
               NetConnectFailedReasonName(reason) + (why.empty() ? std::string() : " (" + why + ")"));
    _server.SendReliable(connection, WireProtocol::Encode(WireProtocol::Refused{reason, why}));
    _state.Transport()->Disconnect(connection);
    _server.Clients().Erase(connection);
}

void ServerAdmission::Drop(ClientConnection& client, ShutdownReason reason, const std::string& why)
{
    const ConnectionId connection = client.Connection;
    const bool wasActive = client.State == ClientConnection::Phase::Active;
    const PlayerRef player = client.Player;
    ++_state.Statistics().DroppedConnections;
    Debug::LogWarning("NetworkRunner: dropping " +
                      (wasActive ? player.ToString() : std::string("a connection")) + ": " + why);
    // Messages already queued for an active client must reach it before the shutdown notice. The
    // flush sends the whole queue, so the other active clients get their messages now too.
    if (wasActive)
    {
        _server.FlushReliable();
    }
    _server.SendReliable(connection, WireProtocol::Encode(WireProtocol::ShutdownNotice{reason}));
    _state.Transport()->Disconnect(connection);
    _server.Clients().Erase(connection);
    // Only an admitted client has a player to remove; one still waiting for its hello leaves no
    // trace in the player list.
    if (wasActive)
    {
        _host.RemovePlayer(player);
    }
}

void ServerAdmission::DropSilent()
{
    // Drop erases from the table, which would break a loop running over it, so the ids are
    // collected first.
    std::vector<ConnectionId> late;
    for (const auto& [id, client] : _server.Clients())
    {
        // With a limit of 10 seconds, a connection made at 5.0 is still kept at 15.0 and is
        // dropped at the first check after that.
        if (client.State == ClientConnection::Phase::AwaitingHello &&
            _state.LocalTime() - client.ConnectedAt > _state.Args().AdmissionSeconds)
        {
            late.push_back(id);
        }
    }
    for (ConnectionId id : late)
    {
        // Looked up again because dropping an earlier one may have removed this client as well.
        if (ClientConnection* client = _server.Clients().Find(id))
        {
            Drop(*client, ShutdownReason::ConnectionTimeout, "no hello in time");
        }
    }
}

void ServerAdmission::Admit(ClientConnection& client, const WireProtocol::Hello& hello)
{
    const SessionInfo& session = _state.Session();
    if (hello.Version != WireProtocol::kVersion)
    {
        Refuse(client, NetConnectFailedReason::ProtocolVersion,
               "the server speaks protocol version " + std::to_string(WireProtocol::kVersion) +
                   ", the client " + std::to_string(hello.Version));
        return;
    }
    // A client that names no region joins by the server's address, whatever region the server serves.
    const std::string region = SessionInfo::NormalisedRegion(hello.Region);
    if (hello.SessionName != session.Name() || (!region.empty() && region != session.Region()))
    {
        Refuse(client, NetConnectFailedReason::WrongSession,
               "the server's session is '" + session.Name() + "'" +
                   (session.Region().empty() ? std::string() : " in region '" + session.Region() + "'"));
        return;
    }
    if (!session.IsOpen())
    {
        Refuse(client, NetConnectFailedReason::ServerRefused, "the session is closed to new players");
        return;
    }
    // With a maximum of 4, a hello is accepted while 3 players are listed and refused at 4.
    if (static_cast<int>(_state.Players().size()) >= session.MaxPlayers())
    {
        Refuse(client, NetConnectFailedReason::ServerFull,
               "the session has its " + std::to_string(session.MaxPlayers()) + " players");
        return;
    }
    // The id is kept because a callback below may end the client's record, after which the
    // reference must not be used.
    const ConnectionId connection = client.Connection;
    NetworkConnectRequest request("connection " + std::to_string(connection));
    _host.ForEachCallback([&](INetworkRunnerCallbacks& c)
                          { c.OnConnectRequest(_host.Runner(), request, hello.Token); });
    // A callback may have shut the runner down or closed this connection. This check must come
    // before any further use of the client, including the refusal below.
    if (!_state.IsRunning() || _server.Clients().Find(connection) == nullptr)
    {
        return;
    }
    if (request.IsRefused())
    {
        Refuse(client, NetConnectFailedReason::ServerRefused, request.Why());
        return;
    }

    // What is queued concerns the present clients only; the new one gets the current state below.
    _server.FlushReliable();
    const PlayerRef player = _state.AllocatePlayer();
    // The player joins the list before the state is sent, so the welcome's player list includes
    // the newcomer.
    _state.AddPlayer(player);
    // Set only after the flush, since Flush sends to every Active client: a spawn broadcast still
    // in the queue would otherwise reach the newcomer in addition to the one sent with the current
    // state.
    client.State = ClientConnection::Phase::Active;
    client.Player = player;
    SendCurrentState(client);
    // The newcomer is left out because it learns of itself from the welcome.
    std::vector<PlayerRef> others = _state.Players();
    std::erase(others, player);
    _server.QueueReliable(
        WireProtocol::Encode(WireProtocol::MessageType::PlayerJoined, WireProtocol::PlayerEvent{player}),
        std::move(others));
    // Runs last, so that what a callback adds to the end of the queue follows the join message,
    // and the newcomer already has its welcome and the existing objects.
    _host.ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(_host.Runner(), player); });
}

void ServerAdmission::SendCurrentState(ClientConnection& client)
{
    const SessionInfo& session = _state.Session();
    WireProtocol::Welcome welcome;
    welcome.LocalPlayer = client.Player;
    welcome.TickRate = static_cast<std::uint16_t>(_state.TickRate());
    welcome.ServerTick = _state.Tick();
    // Every mode other than Server is announced as Host.
    welcome.ServerMode = _state.Mode() == GameMode::Server ? GameMode::Server : GameMode::Host;
    welcome.HostPlayer = _state.HostPlayer();
    welcome.MaxPlayers = static_cast<std::uint16_t>(session.MaxPlayers());
    welcome.IsOpen = session.IsOpen();
    welcome.IsVisible = session.IsVisible();
    welcome.SessionName = session.Name();
    welcome.Region = session.Region();
    welcome.Players = _state.Players();
    _server.SendReliable(client.Connection, WireProtocol::Encode(welcome));
    // Going through the objects in spawn order lets the client create them in the same sequence as
    // the server did. References whose object is gone or not spawned are skipped.
    for (const auto& ref : _state.Registry().SpawnOrder())
    {
        if (const NetworkObject* object = ref.Get(); object != nullptr && object->IsSpawned())
        {
            _server.SendReliable(client.Connection, WireProtocol::Encode(_spawner.SpawnMessage(*object)));
        }
    }
    // Sent after the spawns, so the client has been told of the objects before these ids refer to
    // them.
    for (const auto& [owner, id] : _state.Registry().PlayerObjects())
    {
        _server.SendReliable(client.Connection, WireProtocol::Encode(WireProtocol::PlayerObject{owner, id}));
    }
}

} // namespace Vantrel::Platform::Net
