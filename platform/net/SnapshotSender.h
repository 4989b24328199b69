#pragma once

#include "platform/net/ByteWriter.h"
#include "platform/net/StateHistory.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vantrel::Platform::Net
{

class NetworkRunner;

// The state authority's snapshots: after the ticks of an update it records the state of every spawned object
// and sends each client the newest state delta-coded against the newest frame that client acknowledged
// (clients on the same baseline share one encoded body), over the unreliable channel.
class SnapshotSender
{
public:
    explicit SnapshotSender(NetworkRunner& runner) : _runner(runner) {}

    void CaptureAndSend();
    void Clear() { _history.Clear(); }

private:
    NetworkRunner& _runner;
    StateHistory _history{64};
    // Snapshot bodies of the current tick by baseline tick; the buffers are kept from tick to tick.
    std::vector<std::pair<std::int32_t, ByteWriter>> _bodies;
    std::size_t _bodyCount = 0;
};

} // namespace Vantrel::Platform::Net
