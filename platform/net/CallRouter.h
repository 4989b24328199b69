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
class NetworkObject;
class NetworkRunner;
class RpcBase;
struct RpcInfo;

// Remote procedure calls of one runner: checks a call against its sources, sends it to the peers among its
// targets (a client through the server, which relays it) and runs it here when this peer is a target.
// The server stamps every call's source from the connection it came on, never from the sender's bytes.
class CallRouter
{
public:
    explicit CallRouter(NetworkRunner& runner) : _runner(runner) {}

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

    NetworkRunner& _runner;
};

} // namespace Vantrel::Platform::Net
