#pragma once

#include "platform/net/ByteWriter.h"
#include "platform/net/StateFrame.h"
#include "platform/net/Tick.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Platform::Net
{

class NetworkRunner;

// The state authority's snapshots, at the session's snapshot rate: it records the state of every spawned
// object and sends each client its next view (see ClientView), delta-coded against the view that client
// acknowledged, over the unreliable channel.
class SnapshotSender
{
public:
    explicit SnapshotSender(NetworkRunner& runner) : _runner(runner) {}

    // After the ticks of an update: sends when a snapshot is due.
    void AfterTicks(int ticks);
    void CaptureAndSend();
    void Clear();

private:
    void Capture();

    NetworkRunner& _runner;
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
