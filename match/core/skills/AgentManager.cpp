#include "match/core/skills/AgentManager.h"

#include "framework/debug/DebugPrint.h"
#include "match/core/hero/IAgent.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"

#include <algorithm>

namespace Vantrel::Engine
{
namespace
{

struct AgentList;

// Every list that exists, so that an agent going away leaves no entry behind in any of them.
std::vector<AgentList*>& LiveLists()
{
    static std::vector<AgentList*> lists;
    return lists;
}

// The agents of one peer: a runner's service, or the process's own list for agents of no runner.
struct AgentList
{
    AgentList() { LiveLists().push_back(this); }
    ~AgentList() { std::erase(LiveLists(), this); }
    AgentList(const AgentList&) = delete;
    AgentList& operator=(const AgentList&) = delete;

    std::vector<IAgent*> agents;
};

AgentList& ListOf(Platform::Net::NetworkRunner* runner)
{
    if (runner != nullptr)
    {
        return runner->Services().Get<AgentList>();
    }
    // Made after LiveLists, so it is destroyed before it.
    LiveLists();
    static AgentList processList;
    return processList;
}

// The agent's own runner's list; an agent without a runner goes to the list of the runner in scope.
AgentList& ListOf(const IAgent& agent)
{
    const Platform::Net::NetworkObject* object = agent.NetObject();
    Platform::Net::NetworkRunner* runner = object != nullptr ? object->Runner() : nullptr;
    return ListOf(runner != nullptr ? runner : Platform::Net::RunnerScope::Current());
}

} // namespace

std::vector<IAgent*>& AgentManager::AllAgents()
{
    return ListOf(Platform::Net::RunnerScope::Current()).agents;
}

std::vector<IAgent*>& AgentManager::AgentsOf(Platform::Net::NetworkRunner& runner)
{
    return ListOf(&runner).agents;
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
    if (agent == nullptr)
    {
        return;
    }
    std::vector<IAgent*>& agents = ListOf(*agent).agents;
    if (std::find(agents.begin(), agents.end(), agent) != agents.end())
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
    if (agent == nullptr)
    {
        return;
    }
    // The agent may be on its way out of its runner already: it is looked for in every list.
    for (AgentList* list : LiveLists())
    {
        const auto found = std::find(list->agents.begin(), list->agents.end(), agent);
        if (found != list->agents.end())
        {
            Core::DebugPrint::Log("Agent Removed  " + agent->PlayerRef().ToString());
            list->agents.erase(found);
            return;
        }
    }
}

void AgentManager::Clear()
{
    Core::DebugPrint::Log("Clearing Agent Manager");
    AllAgents().clear();
}

} // namespace Vantrel::Engine
