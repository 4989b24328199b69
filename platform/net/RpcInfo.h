#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/net/Tick.h"

namespace Vantrel::Platform::Net
{

// What a remote procedure call's handler learns about the call.
struct RpcInfo
{
    // The calling peer's player (none for a dedicated server). Set by the receiving side from the connection
    // the call came through, never taken from the sender's data.
    PlayerRef Source;
    // The caller's tick when it made the call.
    Net::Tick Tick;
    // The call runs on the peer that made it.
    bool IsInvokeLocal = false;
};

} // namespace Vantrel::Platform::Net
