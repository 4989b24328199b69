#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/net/WireProtocol.h"

#include <cstdint>
#include <functional>

namespace Vantrel::Platform::Net
{

class ByteWriter;
struct ClientConnection;
class NetworkBehaviour;
class ClientSide;
class NetworkObject;
class RpcBase;
class RunnerState;
class ServerSide;
struct RpcInfo;

// Remote procedure calls of one runner: checks a call against its sources, sends it to the peers among its
// targets (a client through the server, which relays it) and runs it here when this peer is a target.
// The server stamps every call's source from the connection it came on, never from the sender's bytes.
class CallRouter
{
public:
    CallRouter(RunnerState& state, ServerSide& server, ClientSide& client)
        : _state(state), _server(server), _client(client)
    {
    }

    void Call(NetworkBehaviour& behaviour, const RpcBase& rpc, const std::function<void(ByteWriter&)>& encode,
              const std::function<void(const RpcInfo&)>& invokeHere);
    // State authority: a call from a client. False for a call that names no call of the object or whose
    // arguments do not decode (the sender is dropped); a refused source or a vanished object is not.
    bool FromClient(ClientConnection& from, const WireProtocol::RpcCall& call);
    // Client: a call the server sent or relayed.
    void FromServer(const WireProtocol::RpcCall& call);

private:
    // The roles this peer has for an object (state authority, input authority, proxy) as call target bits.
    std::uint8_t LocalRoles(const NetworkObject& object) const;
    static std::uint8_t RolesOf(const NetworkObject& object, PlayerRef player);

    RunnerState& _state;
    ServerSide& _server;
    ClientSide& _client;
};

} // namespace Vantrel::Platform::Net
