#pragma once

#include "platform/net/NetworkInput.h"

#include <cstdint>
#include <map>

namespace Vantrel::Platform::Net
{

class ClientPredictor;
class ClientSide;
class IRunnerHost;
class RunnerState;

// A client's inputs: once per update it collects the local input of every tick the input timeline says is
// due and sends the server one packet holding the inputs of the newest ticks (so a lost packet costs
// nothing), the acknowledgement of the newest snapshot and the times for the round trip.
class InputSender
{
public:
    InputSender(IRunnerHost& host, RunnerState& state, ClientSide& client)
        : _host(host), _state(state), _client(client)
    {
    }

    void Send();
    void Clear()
    {
        _sent.clear();
        _lastSent = -1.0;
    }

private:
    static constexpr std::size_t kRedundantInputs = 10;

    IRunnerHost& _host;
    RunnerState& _state;
    ClientSide& _client;
    std::map<std::int32_t, NetworkInput> _sent; // by tick
    double _lastSent = -1.0;
};

} // namespace Vantrel::Platform::Net
