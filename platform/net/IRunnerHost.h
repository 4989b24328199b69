#pragma once

#include "platform/net/NetConnectFailedReason.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/ShutdownReason.h"
#include "platform/net/StartGameResult.h"
#include "platform/net/Tick.h"

#include <functional>
#include <string>

namespace Vantrel::Platform::Net
{

class INetworkRunnerCallbacks;
class NetworkRunner;

// What the runner's server side and client side ask of the runner itself: the runner the game sees (for the
// callbacks), the callbacks, a player's leaving, the session's start and end, the local input and the change
// callbacks of what a step changed.
class IRunnerHost
{
public:
    virtual NetworkRunner& Runner() = 0;
    // Runs `call` for every registered callbacks object, each guarded against exceptions.
    virtual void ForEachCallback(const std::function<void(INetworkRunnerCallbacks&)>& call) = 0;
    // Removes the player and its player object; the state authority tells the clients; the callbacks hear.
    virtual void RemovePlayer(PlayerRef player) = 0;
    // The scene manager hook learns that the session runs.
    virtual void InitializeSceneManager() = 0;
    // Completes the start of a client's session.
    virtual void CompleteStart(StartGameResult result) = 0;
    // A client's start fails: the connect-failed callback runs and the start completes with `result`.
    virtual void FailConnect(NetConnectFailedReason reason, ShutdownReason result,
                             const std::string& message) = 0;
    // The server ended the session (or the connection to it ended): this peer shuts down without telling it.
    virtual void ShutdownByServer(ShutdownReason reason) = 0;
    // The input callback's record of `tick`, with Tick() reading `tick` meanwhile.
    virtual void CollectLocalInput(NetworkInput& input, Tick tick) = 0;
    // Runs the change callbacks of every spawned object.
    virtual void RunChangeDetection() = 0;

protected:
    ~IRunnerHost() = default;
};

} // namespace Vantrel::Platform::Net
