#pragma once

#include "platform/net/ByteWriter.h"
#include "platform/net/StateFrame.h"
#include "platform/net/Tick.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Platform::Net
{

class ClientTable;
class RunnerState;

// The state authority's snapshots, at the session's snapshot rate: it records the state of every spawned
// object and sends each client its next view (see ClientView), delta-coded against the view that client
// acknowledged, over the unreliable channel.
class SnapshotSender
{
public:
    SnapshotSender(RunnerState& state, ClientTable& clients) : _state(state), _clients(clients) {}

    // After the ticks of an update: sends when a snapshot is due.
    void AfterTicks(int ticks);
    void CaptureAndSend();
    void Clear();

private:
    void Capture();

    RunnerState& _state;
    ClientTable& _clients;
    double _ticksSinceSnapshot = 0.0;
    StateFrame _current;
    StateFrame _previous;
    // The tick of each current object's last change (aligned with _current's entries).
    std::vector<Tick> _changedAt;
    std::vector<Tick> _previousChangedAt;
    ByteWriter _body;
    ByteWriter _packet;
};

} // namespace Vantrel::Platform::Net
