#pragma once

#include "platform/net/PlayerRef.h"

namespace Vantrel::Engine
{

class IAgent;
class VTNetworkEffect;
class VTNetworkObjectController;

// The agent controller of an effect's owner on the effect's own peer (the owner's network object there),
// or null when the owner is gone or has no controller.
class EffectOwner
{
public:
    EffectOwner() = delete;

    static VTNetworkObjectController* Controller(const VTNetworkEffect& effect);
    // The same runner, as the agent the other subsystems see.
    static IAgent* Agent(const VTNetworkEffect& effect);
    // The agent of the player on the effect's peer (the registry lists the agents of every runner in this
    // process), or null.
    static IAgent* AgentOf(const VTNetworkEffect& effect, Platform::Net::PlayerRef player);
};

} // namespace Vantrel::Engine
