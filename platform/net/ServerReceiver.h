#pragma once

#include "platform/net/MessageHandlerTable.h"
#include "platform/net/TransportChannel.h"

#include <cstdint>
#include <span>

namespace Vantrel::Platform::Net
{

class CallRouter;
struct ClientConnection;
class RunnerState;
class ServerAdmission;

// What the state authority does with each message a client sends: the hello before admission, calls after
// it on the reliable channel, inputs on the unreliable one. Anything else, or a message that does not decode,
// drops the sender.
class ServerReceiver
{
public:
    ServerReceiver(RunnerState& state, ServerAdmission& admission, CallRouter& calls);

    void Receive(ClientConnection& client, TransportChannel channel, std::span<const std::uint8_t> data);

private:
    // Counts the message against the sender's flood limits; false when it is dropped (the sender may be too).
    bool PassesFloodLimits(ClientConnection& client, TransportChannel channel,
                           std::span<const std::uint8_t> data);
    bool OnHello(const WireProtocol::Hello& hello);
    bool OnCall(const WireProtocol::RpcCall& call);
    bool OnInputs(const WireProtocol::InputPacket& packet);

    RunnerState& _state;
    ServerAdmission& _admission;
    CallRouter& _calls;
    MessageHandlerTable _reliable;
    MessageHandlerTable _unreliable;
    // The connection whose message is being handled.
    ClientConnection* _from = nullptr;
};

} // namespace Vantrel::Platform::Net
