/*
 * Despawns the registered agents, either in one pass or spaced out over time. Both ways walk a
 * copy of the registry and check each entry against the live registry just before using it,
 * because a despawn or a pause can change the registry.
 */
#include "session/scenes/RegisteredAgentDespawner.h"

#include "match/core/hero/IAgent.h"
#include "match/core/skills/AgentManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <vector>

namespace Vantrel::Engine
{
namespace
{
// An agent of the snapshot may have left the registry (and be gone) since the snapshot was taken.
bool StillRegistered(const IAgent* agent)
{
    // Only the address is compared, so a pointer to an agent already gone is never dereferenced
    // here.
    const std::vector<IAgent*>& live = AgentManager::AllAgents();
    return agent != nullptr && std::find(live.begin(), live.end(), agent) != live.end();
}
} // namespace

std::string RegisteredAgentDespawner::Describe(const IAgent& agent)
{
    return agent.AgentGameObject().Name();
}

void RegisteredAgentDespawner::DespawnAll(const std::string& lead)
{
    const std::vector<IAgent*> snapshot = AgentManager::AllAgents();
    for (IAgent* agent : snapshot)
    {
        if (!StillRegistered(agent))
        {
            continue;
        }
        // The name is read before the despawn, after which the agent may no longer be usable.
        Platform::Debug::Log(lead + Describe(*agent));
        agent->DespawnObject();
    }
}

Platform::Routine RegisteredAgentDespawner::DespawnSpaced(std::string lead, float interval)
{
    const std::vector<IAgent*> snapshot = AgentManager::AllAgents();
    for (IAgent* agent : snapshot)
    {
        if (!StillRegistered(agent))
        {
            continue;
        }
        Platform::Debug::Log(lead + Describe(*agent));
        agent->DespawnObject();
        // The pause follows each despawn, the last included, and skipped agents cost none: three
        // agents at 0.1 seconds go at about 0, 0.1 and 0.2, and the routine ends near 0.3.
        Platform::Task<void> pause = Platform::Delay(interval);
        co_yield pause;
    }
}

} // namespace Vantrel::Engine
