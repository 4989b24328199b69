#pragma once

#include "platform/net/ByteReader.h"
#include "platform/net/TransportEvent.h"
#include "platform/net/WireProtocol.h"

namespace Vantrel::Platform::Net
{

class ClientSide;
class IRunnerHost;
class RunnerState;

// A client's way into a session: the hello once the transport connects, then the server's welcome (the
// session's settings and players; the start completes) or its refusal (the start fails with the reason).
class ClientWelcome
{
public:
    ClientWelcome(IRunnerHost& host, RunnerState& state, ClientSide& client)
        : _host(host), _state(state), _client(client)
    {
    }

    void OnConnected(ConnectionId connection);
    // A reliable message before the welcome; anything but a welcome or a refusal is ignored.
    void Receive(WireProtocol::MessageType type, ByteReader& reader);

private:
    void OnWelcome(const WireProtocol::Welcome& welcome);

    IRunnerHost& _host;
    RunnerState& _state;
    ClientSide& _client;
};

} // namespace Vantrel::Platform::Net
