#include "platform/net/ServerAdmission.h"

#include "platform/engine/Debug.h"
#include "platform/net/NetworkConnectRequest.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Platform::Net
{

void ServerAdmission::OnConnected(ConnectionId connection)
{
    ClientConnection& client = _runner._clients.Add(connection, _runner._localTime);
    client.Flood = FloodGuard(_runner._args.Flood, _runner._tickRate);
}

void ServerAdmission::OnDisconnected(ConnectionId connection)
{
    ClientConnection* client = _runner._clients.Find(connection);
    if (client == nullptr)
    {
        return;
    }
    const bool wasActive = client->State == ClientConnection::Phase::Active;
    const PlayerRef player = client->Player;
    _runner._clients.Erase(connection);
    if (wasActive)
    {
        _runner.RemovePlayer(player);
    }
}

void ServerAdmission::Refuse(ClientConnection& client, NetConnectFailedReason reason)
{
    const ConnectionId connection = client.Connection;
    _runner.SendReliable(connection, WireProtocol::Encode(WireProtocol::Refused{reason}));
    _runner._transport->Disconnect(connection);
    _runner._clients.Erase(connection);
}

void ServerAdmission::Drop(ClientConnection& client, ShutdownReason reason, const std::string& why)
{
    const ConnectionId connection = client.Connection;
    const bool wasActive = client.State == ClientConnection::Phase::Active;
    const PlayerRef player = client.Player;
    ++_runner._statistics.DroppedConnections;
    Debug::LogWarning("NetworkRunner: dropping " +
                      (wasActive ? player.ToString() : std::string("a connection")) + ": " + why);
    if (wasActive)
    {
        _runner.FlushReliable();
    }
    _runner.SendReliable(connection, WireProtocol::Encode(WireProtocol::ShutdownNotice{reason}));
    _runner._transport->Disconnect(connection);
    _runner._clients.Erase(connection);
    if (wasActive)
    {
        _runner.RemovePlayer(player);
    }
}

void ServerAdmission::DropSilent()
{
    std::vector<ConnectionId> late;
    for (const auto& [id, client] : _runner._clients)
    {
        if (client.State == ClientConnection::Phase::AwaitingHello &&
            _runner._localTime - client.ConnectedAt > _runner._args.AdmissionSeconds)
        {
            late.push_back(id);
        }
    }
    for (ConnectionId id : late)
    {
        if (ClientConnection* client = _runner._clients.Find(id))
        {
            Drop(*client, ShutdownReason::ConnectionTimeout, "no hello in time");
        }
    }
}

void ServerAdmission::Admit(ClientConnection& client, const WireProtocol::Hello& hello)
{
    const SessionInfo& session = _runner._session;
    if (hello.Version != WireProtocol::kVersion || hello.SessionName != session.Name() ||
        SessionInfo::NormalisedRegion(hello.Region) != session.Region() || !session.IsOpen())
    {
        Refuse(client, NetConnectFailedReason::ServerRefused);
        return;
    }
    if (static_cast<int>(_runner._players.size()) >= session.MaxPlayers())
    {
        Refuse(client, NetConnectFailedReason::ServerFull);
        return;
    }
    const ConnectionId connection = client.Connection;
    NetworkConnectRequest request("connection " + std::to_string(connection));
    _runner.ForEachCallback([&](INetworkRunnerCallbacks& c)
                            { c.OnConnectRequest(_runner, request, hello.Token); });
    if (!_runner._running || _runner._clients.Find(connection) == nullptr)
    {
        return;
    }
    if (request.IsRefused())
    {
        Refuse(client, NetConnectFailedReason::ServerRefused);
        return;
    }

    // What is queued concerns the present clients only; the new one gets the current state below.
    _runner.FlushReliable();
    const PlayerRef player = _runner.AllocatePlayer();
    _runner.AddPlayer(player);
    client.State = ClientConnection::Phase::Active;
    client.Player = player;
    SendCurrentState(client);
    std::vector<PlayerRef> others = _runner._players;
    std::erase(others, player);
    _runner.QueueReliable(
        WireProtocol::Encode(WireProtocol::MessageType::PlayerJoined, WireProtocol::PlayerEvent{player}),
        std::move(others));
    _runner.ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(_runner, player); });
}

void ServerAdmission::SendCurrentState(ClientConnection& client)
{
    const SessionInfo& session = _runner._session;
    WireProtocol::Welcome welcome;
    welcome.LocalPlayer = client.Player;
    welcome.TickRate = static_cast<std::uint16_t>(_runner._tickRate);
    welcome.ServerTick = _runner._tick;
    welcome.ServerMode = _runner._mode == GameMode::Server ? GameMode::Server : GameMode::Host;
    welcome.HostPlayer = _runner._hostPlayer;
    welcome.MaxPlayers = static_cast<std::uint16_t>(session.MaxPlayers());
    welcome.IsOpen = session.IsOpen();
    welcome.IsVisible = session.IsVisible();
    welcome.SessionName = session.Name();
    welcome.Region = session.Region();
    welcome.Players = _runner._players;
    _runner.SendReliable(client.Connection, WireProtocol::Encode(welcome));
    for (const auto& ref : _runner._registry.SpawnOrder())
    {
        if (const NetworkObject* object = ref.Get(); object != nullptr && object->IsSpawned())
        {
            _runner.SendReliable(client.Connection,
                                 WireProtocol::Encode(_runner._spawner.SpawnMessage(*object)));
        }
    }
    for (const auto& [owner, id] : _runner._registry.PlayerObjects())
    {
        _runner.SendReliable(client.Connection, WireProtocol::Encode(WireProtocol::PlayerObject{owner, id}));
    }
}

} // namespace Vantrel::Platform::Net
