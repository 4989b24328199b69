/*
 * Takes a client from a fresh transport connection to a running session, or to a failed start. It
 * sends the hello, then waits for a welcome or a refusal. An accepted welcome fills the runner
 * state, marks the client as admitted, and only then runs the user callbacks and completes the
 * start. Each failure goes through the host's FailConnect with a network reason, a shutdown reason
 * and a text.
 */
#include "platform/net/ClientWelcome.h"

#include "platform/engine/Debug.h"
#include "platform/net/ClientSide.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/IRunnerHost.h"
#include "platform/net/RunnerState.h"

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
    case NetConnectFailedReason::WrongSession:
        return ShutdownReason::ConnectionRefused;
    case NetConnectFailedReason::ProtocolVersion:
        return ShutdownReason::IncompatibleConfiguration;
    }
    // Reached when the value matches none of the cases above.
    return ShutdownReason::Error;
}

// The refusal in words: what it is, then the server's own words on it.
std::string RefusalText(const WireProtocol::Refused& refused)
{
    std::string text;
    switch (refused.Reason)
    {
    case NetConnectFailedReason::Timeout:
        text = "the server did not answer in time";
        break;
    case NetConnectFailedReason::ServerFull:
        text = "the server is full";
        break;
    case NetConnectFailedReason::ServerRefused:
        text = "the server refused the join";
        break;
    case NetConnectFailedReason::ProtocolVersion:
        text = "the server speaks another protocol version";
        break;
    case NetConnectFailedReason::WrongSession:
        text = "the server serves no session of that name";
        break;
    }
    // The server's words follow a colon, as in "the server is full: try later"; without them the
    // general text stands alone.
    return refused.Why.empty() ? text : text + ": " + refused.Why;
}

void CountMalformed(RunnerStatistics& statistics)
{
    ++statistics.MalformedPackets;
    Debug::LogError("NetworkRunner: a malformed message from the server was dropped");
}

} // namespace

void ClientWelcome::OnConnected(ConnectionId connection)
{
    // Stored before the hello goes out, because ClientSide drops data whose connection is not the
    // stored one.
    _client.SetServerConnection(connection);
    const SessionInfo& session = _state.Session();
    _state.Transport()->Send(
        connection, TransportChannel::Reliable,
        WireProtocol::Encode(WireProtocol::Hello{WireProtocol::kVersion, session.Name(), session.Region(),
                                                 _state.Args().ConnectionToken}));
}

// Message types other than the two handled here are passed over without being counted as
// malformed.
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
        CountMalformed(_state.Statistics());
        // An unreadable welcome ends the attempt, since the local player, tick rate and player
        // list would all come from it.
        _host.FailConnect(NetConnectFailedReason::ServerRefused, ShutdownReason::ProtocolError,
                          "the server's welcome was unreadable");
    }
    else if (type == WireProtocol::MessageType::Refused)
    {
        WireProtocol::Refused refused;
        if (!WireProtocol::Decode(reader, refused))
        {
            CountMalformed(_state.Statistics());
            // A failed decode gives no dependable reason, so a fixed one is set; ResultOf turns it
            // into ConnectionRefused.
            refused.Reason = NetConnectFailedReason::ServerRefused;
        }
        _host.FailConnect(refused.Reason, ResultOf(refused.Reason), RefusalText(refused));
    }
}

void ClientWelcome::OnWelcome(const WireProtocol::Welcome& welcome)
{
    // Checked before anything is stored, so a welcome of another version leaves the runner state
    // untouched.
    if (welcome.Version != WireProtocol::kVersion)
    {
        _host.FailConnect(NetConnectFailedReason::ProtocolVersion, ShutdownReason::IncompatibleConfiguration,
                          "the server speaks another protocol version: the server " +
                              std::to_string(welcome.Version) + ", the client " +
                              std::to_string(WireProtocol::kVersion));
        return;
    }
    _state.SetLocalPlayer(welcome.LocalPlayer);
    _state.SetHostPlayer(welcome.HostPlayer);
    _state.SetTickRate(welcome.TickRate);
    // The timeline takes its tick rate at construction, so it is rebuilt after the rate is set.
    // The new one is unsynchronised until a snapshot arrives.
    _client.Snapshots().Timeline() = ClientTimeline(_state.TickRate());
    _state.SetTick(welcome.ServerTick);
    SessionInfo& session = _state.Session();
    session._maxPlayers = welcome.MaxPlayers;
    session._open = welcome.IsOpen;
    session._visible = welcome.IsVisible;
    _state.ClearPlayers();
    for (PlayerRef player : welcome.Players)
    {
        _state.AddPlayer(player);
    }
    // Adds this client whether or not the server's list named it.
    _state.AddPlayer(_state.LocalPlayer());
    // From here on a lost connection is a shutdown instead of a failed connect. The flags are set
    // ahead of the callbacks, which therefore see a running session.
    _client.SetWelcomed();
    _state.SetStarting(false);
    _state.SetRunning(true);
    _host.InitializeSceneManager();
    NetworkRunner& runner = _host.Runner();
    _host.ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnConnectedToServer(runner); });
    // The loop walks its own vector, so a callback that changes the session's players does not
    // disturb it.
    const std::vector<PlayerRef> players = _state.Players();
    for (PlayerRef player : players)
    {
        // A callback may have stopped the runner; the remaining joins are then not announced.
        if (!_state.IsRunning())
        {
            break;
        }
        _host.ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(runner, player); });
    }
    // Read again after the callbacks: if one of them ended the session, the start completes with
    // Error instead of Ok.
    const bool running = _state.IsRunning();
    _host.CompleteStart(StartGameResult{running, running ? ShutdownReason::Ok : ShutdownReason::Error, {}});
}

} // namespace Vantrel::Platform::Net
