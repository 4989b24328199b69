#pragma once

#include "platform/net/MessageHandlerTable.h"
#include "platform/net/TransportChannel.h"

#include <cstdint>
#include <span>

namespace Vantrel::Platform::Net
{

class CallRouter;
class ClientSide;
class IRunnerHost;
class ObjectSpawner;
class RunnerState;

// What a client does with each message the server sends: snapshots on the unreliable channel; before the
// welcome only the welcome or a refusal, after it players, spawns, despawns, calls, authority changes, player
// objects, session flags and the shutdown notice. A message that does not decode is counted, logged and
// dropped; the connection stays.
class ClientReceiver
{
public:
    ClientReceiver(IRunnerHost& host, RunnerState& state, ClientSide& client, ObjectSpawner& spawner,
                   CallRouter& calls);

    void Receive(TransportChannel channel, std::span<const std::uint8_t> data);

private:
    void RegisterHandlers();
    void Malformed();

    IRunnerHost& _host;
    RunnerState& _state;
    ClientSide& _client;
    ObjectSpawner& _spawner;
    CallRouter& _calls;
    MessageHandlerTable _handlers;
};

} // namespace Vantrel::Platform::Net
