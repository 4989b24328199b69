/*
 * Finds the controller or agent that belongs to an effect, always by way of the effect's own
 * runner. One process can host several runners, so a lookup not tied to the runner could return
 * another peer's copy of the same agent. Every path gives null when nothing matches, and callers
 * must check for it.
 */
#include "skills/heroes/EffectOwner.h"

#include "hero/VTNetworkObjectController.h"
#include "match/core/skills/AgentManager.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine
{

VTNetworkObjectController* EffectOwner::Controller(const VTNetworkEffect& effect)
{
    Platform::Net::NetworkRunner* runner = effect.Runner();
    const Platform::Net::NetworkId ownerId = effect.NetworkData.Get().OwnerId;
    Platform::Net::NetworkObject* object = nullptr;
    // The id is tested before the search, and a found object without a controller also ends in
    // null.
    if (runner == nullptr || !ownerId.IsValid() || !runner->TryFindObject(ownerId, object) ||
        object == nullptr)
    {
        return nullptr;
    }
    return object->GetComponent<VTNetworkObjectController>();
}

IAgent* EffectOwner::Agent(const VTNetworkEffect& effect)
{
    return Controller(effect);
}

IAgent* EffectOwner::AgentOf(const VTNetworkEffect& effect, Platform::Net::PlayerRef player)
{
    Platform::Net::NetworkRunner* runner = effect.Runner();
    if (runner == nullptr)
    {
        return nullptr;
    }
    // The effect's own peer's list: an event from another peer of the process may have called here.
    for (IAgent* agent : AgentManager::AgentsOf(*runner))
    {
        // The player alone is not enough, as the same player can have an agent on more than one
        // runner; the agent's network object must belong to this runner too.
        if (agent != nullptr && agent->PlayerRef() == player && agent->NetObject() != nullptr &&
            agent->NetObject()->Runner() == runner)
        {
            return agent;
        }
    }
    return nullptr;
}

} // namespace Vantrel::Engine
