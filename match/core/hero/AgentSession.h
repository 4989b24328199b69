#pragma once

#include "match/core/hero/IAgent.h"
#include "platform/net/NetworkObject.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

// The session the agent's network object belongs to; null for an agent without one. Peers that share a
// process share the scene, so a level object compares it with its own before it reacts to a runner.
inline Platform::Net::NetworkRunner* SessionOf(const IAgent& agent)
{
    const Platform::Net::NetworkObject* object = agent.NetObject();
    return object != nullptr ? object->Runner() : nullptr;
}

} // namespace Vantrel::Engine
