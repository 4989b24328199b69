/*
 * Applies the phases' operations to agents in the shared registry. ForEach does the filtering for
 * the control, freeze and despawn calls, so these touch just one peer's agents. The two lookups
 * search the whole registry, whatever the peer, and return null when nothing matches.
 */
#include "modes/phases/PhaseAgents.h"

#include "hero/movement/HeroMovementController.h"
#include "match/core/hero/IAgent.h"
#include "match/core/skills/AgentManager.h"
#include "platform/net/NetworkObject.h"

#include <vector>

namespace Vantrel::Engine
{

void PhaseAgents::ForEach(const Platform::Net::NetworkRunner* peer,
                          const std::function<void(IAgent&)>& action)
{
    const std::vector<IAgent*> agents = AgentManager::AllAgents();
    for (IAgent* agent : agents)
    {
        // A null entry or an agent without a network object is skipped. With three agents on one
        // runner and one on another, passing the first runner gives three calls.
        const Platform::Net::NetworkObject* object = agent != nullptr ? agent->NetObject() : nullptr;
        if (object != nullptr && object->Runner() == peer)
        {
            action(*agent);
        }
    }
}

void PhaseAgents::SetControllable(const Platform::Net::NetworkRunner* peer, bool controllable)
{
    ForEach(peer, [controllable](IAgent& agent) { agent.SetControllable(controllable); });
}

void PhaseAgents::Freeze(const Platform::Net::NetworkRunner* peer)
{
    ForEach(peer,
            [](IAgent& agent)
            {
                agent.SetControllable(false);
                if (HeroMovementController* movement = agent.NetworkCC())
                {
                    movement->Reset();
                }
            });
}

void PhaseAgents::DespawnAll(const Platform::Net::NetworkRunner* peer)
{
    ForEach(peer, [](IAgent& agent) { agent.DespawnObject(); });
}

IAgent* PhaseAgents::FirstActivated()
{
    // Registry order decides when several agents are activated. RunningPhase takes the result as
    // the round's winner.
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent != nullptr && agent->IsActivated())
        {
            return agent;
        }
    }
    return nullptr;
}

IAgent* PhaseAgents::Find(Platform::Net::PlayerRef player)
{
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent != nullptr && agent->PlayerRef() == player)
        {
            return agent;
        }
    }
    return nullptr;
}

} // namespace Vantrel::Engine
