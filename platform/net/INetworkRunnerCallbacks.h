#pragma once

#include "platform/net/NetAddress.h"
#include "platform/net/NetConnectFailedReason.h"
#include "platform/net/NetworkConnectRequest.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/ShutdownReason.h"

#include <cstdint>
#include <span>

namespace Vantrel::Platform::Net
{

class NetworkInput;
class NetworkRunner;

// A listener of a runner's session events (NetworkRunner::AddCallbacks); a runner has any number of them,
// called in registration order, always on the main thread during the runner's update. Every operation does
// nothing unless overridden.
class INetworkRunnerCallbacks
{
public:
    virtual ~INetworkRunnerCallbacks() = default;

    // A player joined: on the state authority for every joining player (the host's own player when it
    // starts), on a client for every player of the session when it connects and for each one joining later.
    virtual void OnPlayerJoined(NetworkRunner& runner, PlayerRef player)
    {
        (void)runner;
        (void)player;
    }
    virtual void OnPlayerLeft(NetworkRunner& runner, PlayerRef player)
    {
        (void)runner;
        (void)player;
    }
    // The local peer's input of the tick about to be sent or simulated (runner.Tick() reads that tick).
    virtual void OnInput(NetworkRunner& runner, NetworkInput& input)
    {
        (void)runner;
        (void)input;
    }
    // The state authority has no input of this tick from a player; a listener may supply one.
    virtual void OnInputMissing(NetworkRunner& runner, PlayerRef player, NetworkInput& input)
    {
        (void)runner;
        (void)player;
        (void)input;
    }
    virtual void OnShutdown(NetworkRunner& runner, ShutdownReason reason)
    {
        (void)runner;
        (void)reason;
    }
    virtual void OnConnectedToServer(NetworkRunner& runner) { (void)runner; }
    virtual void OnDisconnectedFromServer(NetworkRunner& runner) { (void)runner; }
    // On the state authority, before a client joins; the request is accepted unless a listener refuses it.
    virtual void OnConnectRequest(NetworkRunner& runner, NetworkConnectRequest& request,
                                  std::span<const std::uint8_t> token)
    {
        (void)runner;
        (void)request;
        (void)token;
    }
    virtual void OnConnectFailed(NetworkRunner& runner, const NetAddress& address,
                                 NetConnectFailedReason reason)
    {
        (void)runner;
        (void)address;
        (void)reason;
    }
    virtual void OnSceneLoadStart(NetworkRunner& runner) { (void)runner; }
    virtual void OnSceneLoadDone(NetworkRunner& runner) { (void)runner; }
};

} // namespace Vantrel::Platform::Net
