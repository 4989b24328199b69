#include "match/core/skills/AgentManager.h"

#include "framework/debug/DebugPrint.h"
#include "match/core/hero/IAgent.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "platform/net/NetworkObject.h"

#include <algorithm>

namespace Vantrel::Engine
{

std::vector<IAgent*>& AgentManager::AllAgents()
{
    static std::vector<IAgent*> agents;
    return agents;
}

IAgent* AgentManager::Get(Platform::Net::PlayerRef player)
{
    std::vector<IAgent*>& agents = AllAgents();
    for (std::size_t i = agents.size(); i-- > 0;)
    {
        IAgent* agent = agents[i];
        Platform::Net::NetworkObject* object = agent != nullptr ? agent->NetObject() : nullptr;
        if (object == nullptr)
        {
            Core::DebugPrint::Log("Removing null agent");
            agents.erase(agents.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (object->InputAuthority() == player)
        {
            return agent;
        }
    }
    return nullptr;
}

IAgent* AgentManager::GetAgentFromRank(std::int32_t rank)
{
    for (IAgent* agent : AllAgents())
    {
        if (agent != nullptr && agent->Rank() == rank)
        {
            return agent;
        }
    }
    return nullptr;
}

IAgent* AgentManager::GetFirstAliveAgent()
{
    for (IAgent* agent : AllAgents())
    {
        if (agent != nullptr && agent->IsActivated())
        {
            return agent;
        }
    }
    return nullptr;
}

std::int32_t AgentManager::AgentsAlive()
{
    return static_cast<std::int32_t>(std::count_if(AllAgents().begin(), AllAgents().end(),
                                                   [](const IAgent* agent)
                                                   { return agent != nullptr && agent->IsActivated(); }));
}

bool AgentManager::IsSessionFull()
{
    return AllAgents().size() >= SessionCapacity;
}

void AgentManager::Add(IAgent* agent)
{
    std::vector<IAgent*>& agents = AllAgents();
    if (agent == nullptr || std::find(agents.begin(), agents.end(), agent) != agents.end())
    {
        return;
    }
    const auto place =
        std::upper_bound(agents.begin(), agents.end(), agent,
                         [](const IAgent* a, const IAgent* b) { return a->PlayerRef() < b->PlayerRef(); });
    agents.insert(place, agent);
    Core::DebugPrint::Log("Agent Added " + agent->PlayerRef().ToString());
    UI::TobBarUIEvent::Trigger(UI::TobBarUIEvent::E::UpdatePlayer, nullptr);
}

void AgentManager::Remove(IAgent* agent)
{
    std::vector<IAgent*>& agents = AllAgents();
    const auto found = std::find(agents.begin(), agents.end(), agent);
    if (agent == nullptr || found == agents.end())
    {
        return;
    }
    Core::DebugPrint::Log("Agent Removed  " + agent->PlayerRef().ToString());
    agents.erase(found);
}

void AgentManager::Clear()
{
    Core::DebugPrint::Log("Clearing Agent Manager");
    AllAgents().clear();
}

} // namespace Vantrel::Engine
