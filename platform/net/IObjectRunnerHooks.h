#pragma once

#include "platform/net/NetworkInput.h"
#include "platform/net/PlayerRef.h"

#include <functional>

namespace Vantrel::Platform::Net
{

class ByteWriter;
class NetworkBehaviour;
class NetworkObject;
class RpcBase;
struct RpcInfo;

// What a networked object and its behaviours ask of the runner they are attached to.
class IObjectRunnerHooks
{
public:
    // A player's input of the tick being simulated; null outside a tick or when the player has none.
    virtual const NetworkInput* TickInputOf(PlayerRef player) const = 0;
    // The runner's clock in seconds (arrival times of snapshots are on it).
    virtual double LocalTime() const = 0;
    // Sends a remote procedure call of a behaviour and runs it here when this peer is among its targets.
    virtual void CallRpc(NetworkBehaviour& behaviour, const RpcBase& rpc,
                         const std::function<void(ByteWriter&)>& encode,
                         const std::function<void(const RpcInfo&)>& invokeHere) = 0;
    // State authority: hands the object's input to `player` and tells the clients.
    virtual void SetInputAuthority(NetworkObject& object, PlayerRef player) = 0;
    // The object is being destroyed by the engine: it leaves the session.
    virtual void ForgetDestroyed(NetworkObject& object) = 0;

protected:
    ~IObjectRunnerHooks() = default;
};

} // namespace Vantrel::Platform::Net
