#include "platform/net/ClientWelcome.h"

#include "platform/engine/Debug.h"
#include "platform/net/Guarded.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Platform::Net
{
namespace
{

ShutdownReason ResultOf(NetConnectFailedReason reason)
{
    switch (reason)
    {
    case NetConnectFailedReason::Timeout:
        return ShutdownReason::ConnectionTimeout;
    case NetConnectFailedReason::ServerFull:
        return ShutdownReason::GameIsFull;
    case NetConnectFailedReason::ServerRefused:
        return ShutdownReason::ConnectionRefused;
    }
    return ShutdownReason::Error;
}

void CountMalformed(NetworkRunner::Statistics& statistics)
{
    ++statistics.MalformedPackets;
    Debug::LogError("NetworkRunner: a malformed message from the server was dropped");
}

} // namespace

void ClientWelcome::OnConnected(ConnectionId connection)
{
    _runner._serverConnection = connection;
    const SessionInfo& session = _runner._session;
    _runner._transport->Send(
        connection, TransportChannel::Reliable,
        WireProtocol::Encode(WireProtocol::Hello{WireProtocol::kVersion, session.Name(), session.Region(),
                                                 _runner._args.ConnectionToken}));
}

void ClientWelcome::Receive(WireProtocol::MessageType type, ByteReader& reader)
{
    if (type == WireProtocol::MessageType::Welcome)
    {
        WireProtocol::Welcome welcome;
        if (WireProtocol::Decode(reader, welcome))
        {
            OnWelcome(welcome);
            return;
        }
        CountMalformed(_runner._statistics);
        _runner.FailConnect(NetConnectFailedReason::ServerRefused, ShutdownReason::ProtocolError,
                            "the server's welcome was unreadable");
    }
    else if (type == WireProtocol::MessageType::Refused)
    {
        WireProtocol::Refused refused;
        if (!WireProtocol::Decode(reader, refused))
        {
            CountMalformed(_runner._statistics);
            refused.Reason = NetConnectFailedReason::ServerRefused;
        }
        _runner.FailConnect(refused.Reason, ResultOf(refused.Reason),
                            std::string("the server refused the connection: ") +
                                NetConnectFailedReasonName(refused.Reason));
    }
}

void ClientWelcome::OnWelcome(const WireProtocol::Welcome& welcome)
{
    if (welcome.Version != WireProtocol::kVersion)
    {
        _runner.FailConnect(NetConnectFailedReason::ServerRefused, ShutdownReason::ConnectionRefused,
                            "the server speaks another protocol version");
        return;
    }
    NetworkRunner& runner = _runner;
    runner._localPlayer = welcome.LocalPlayer;
    runner._hostPlayer = welcome.HostPlayer;
    runner._tickRate = welcome.TickRate;
    runner._deltaTime = 1.0f / static_cast<float>(runner._tickRate);
    runner._snapshots.Timeline() = ClientTimeline(runner._tickRate);
    runner._tick = welcome.ServerTick;
    runner._session._maxPlayers = welcome.MaxPlayers;
    runner._session._open = welcome.IsOpen;
    runner._session._visible = welcome.IsVisible;
    runner._players.clear();
    for (PlayerRef player : welcome.Players)
    {
        runner.AddPlayer(player);
    }
    runner.AddPlayer(runner._localPlayer);
    runner._welcomed = true;
    runner._starting = false;
    runner._running = true;
    if (INetworkSceneManager* hook = runner._sceneManager.Get())
    {
        Guarded([&] { hook->Initialize(runner); });
    }
    runner.ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnConnectedToServer(runner); });
    for (PlayerRef player : runner.ActivePlayers())
    {
        if (!runner._running)
        {
            break;
        }
        runner.ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(runner, player); });
    }
    runner.CompleteStart(
        StartGameResult{runner._running, runner._running ? ShutdownReason::Ok : ShutdownReason::Error, {}});
}

} // namespace Vantrel::Platform::Net
