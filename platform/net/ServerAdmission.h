#pragma once

#include "platform/net/NetConnectFailedReason.h"
#include "platform/net/ShutdownReason.h"
#include "platform/net/TransportEvent.h"
#include "platform/net/WireProtocol.h"

#include <string>

namespace Vantrel::Platform::Net
{

struct ClientConnection;
class IRunnerHost;
class ObjectSpawner;
class RunnerState;
class ServerSide;

// The state authority's side of a connection's life: taken when it connects, admitted as a player on a hello
// that fits the session (or refused with the reason), dropped with a reason on a fault or when it says
// nothing in time, and its player removed when it goes.
class ServerAdmission
{
public:
    ServerAdmission(IRunnerHost& host, RunnerState& state, ServerSide& server, const ObjectSpawner& spawner)
        : _host(host), _state(state), _server(server), _spawner(spawner)
    {
    }

    void OnConnected(ConnectionId connection);
    void OnDisconnected(ConnectionId connection);
    void Admit(ClientConnection& client, const WireProtocol::Hello& hello);
    // Tells the client the reason, with the server's words on it, and ends the connection.
    void Refuse(ClientConnection& client, NetConnectFailedReason reason, const std::string& why);
    // Tells the client the reason, ends the connection and removes its player.
    void Drop(ClientConnection& client, ShutdownReason reason, const std::string& why);
    // Drops the connections that sent no hello within the admission time.
    void DropSilent();

private:
    void SendCurrentState(ClientConnection& client);

    IRunnerHost& _host;
    RunnerState& _state;
    ServerSide& _server;
    const ObjectSpawner& _spawner;
};

} // namespace Vantrel::Platform::Net
