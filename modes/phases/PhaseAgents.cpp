#include "modes/phases/PhaseAgents.h"

#include "hero/IAgent.h"
#include "hero/movement/HeroMovementController.h"
#include "skills/AgentManager.h"

#include <vector>

namespace Vantrel::Engine
{

void PhaseAgents::ForEach(const std::function<void(IAgent&)>& action)
{
    const std::vector<IAgent*> agents = AgentManager::AllAgents();
    for (IAgent* agent : agents)
    {
        if (agent != nullptr)
        {
            action(*agent);
        }
    }
}

void PhaseAgents::SetControllable(bool controllable)
{
    ForEach([controllable](IAgent& agent) { agent.SetControllable(controllable); });
}

void PhaseAgents::Freeze()
{
    ForEach(
        [](IAgent& agent)
        {
            agent.SetControllable(false);
            if (HeroMovementController* movement = agent.NetworkCC())
            {
                movement->Reset();
            }
        });
}

void PhaseAgents::DespawnAll()
{
    ForEach([](IAgent& agent) { agent.DespawnObject(); });
}

IAgent* PhaseAgents::FirstActivated()
{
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
