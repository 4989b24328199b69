#pragma once

#include "platform/net/ClientView.h"
#include "platform/net/FloodGuard.h"
#include "platform/net/PlayerInputQueue.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/RoundTripEstimator.h"
#include "platform/net/Tick.h"
#include "platform/net/TransportEvent.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{

// The state authority's record of one client connection.
struct ClientConnection
{
    enum class Phase
    {
        AwaitingHello, // connected, not yet admitted
        Active,        // a player of the session
        Closing,       // refused or dropped; waiting for the transport to let go
    };

    ConnectionId Connection = 0;
    Phase State = Phase::AwaitingHello;
    double ConnectedAt = 0.0;
    PlayerRef Player;
    // The newest snapshot the client rebuilt: the baseline of the next delta.
    Tick AckedTick;
    // The state the client holds, by snapshot tick, and what was sent to it when.
    ClientView View;
    // The newest client send time seen (ms) and when it arrived here, echoed in snapshots for the client's
    // round-trip time.
    std::uint32_t ClientTime = 0;
    double ClientTimeArrival = 0.0;
    bool HasClientTime = false;
    RoundTripEstimator RoundTrip;
    PlayerInputQueue Inputs;
    // Ticks between the newest input received and the tick whose input was last taken (see
    // SnapshotHeader::InputSlack).
    std::int32_t InputSlack = 0;
    // What the connection sent in the last second against the flood limits.
    FloodGuard Flood;
};

} // namespace Vantrel::Platform::Net
