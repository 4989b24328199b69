#pragma once

#include "platform/net/PlayerRef.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

class VTNetworkObjectController;

// Finds a player's runner as this peer has it: among the session's spawned objects when there is a session
// (several peers may share a process), else in the agent registry. Null when the runner is gone.
class RiderLookup
{
public:
    RiderLookup() = delete;
    static VTNetworkObjectController* Find(const Platform::Net::NetworkRunner* session,
                                           Platform::Net::PlayerRef player);
};

} // namespace Vantrel::Engine
