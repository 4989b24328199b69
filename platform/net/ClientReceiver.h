#pragma once

#include "platform/net/MessageHandlerTable.h"
#include "platform/net/TransportChannel.h"

#include <cstdint>
#include <span>

namespace Vantrel::Platform::Net
{

class NetworkRunner;

// What a client does with each message the server sends: snapshots on the unreliable channel; before the
// welcome only the welcome or a refusal, after it players, spawns, despawns, calls, authority changes, player
// objects, session flags and the shutdown notice. A message that does not decode is counted, logged and
// dropped; the connection stays.
class ClientReceiver
{
public:
    explicit ClientReceiver(NetworkRunner& runner);

    void Receive(TransportChannel channel, std::span<const std::uint8_t> data);

private:
    void RegisterHandlers();
    void Malformed();

    NetworkRunner& _runner;
    MessageHandlerTable _handlers;
};

} // namespace Vantrel::Platform::Net
