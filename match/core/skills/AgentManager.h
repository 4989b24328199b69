#pragma once

#include "framework/core/IAgentManager.h"
#include "platform/net/PlayerRef.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

class IAgent;

// The registry of the match's agents, players and bots. Each peer keeps its own list, a service of its
// runner: an agent joins the list of its networked object's runner (of the runner in scope when it has
// none), and the static queries read the list of the runner in scope (Platform::Net::RunnerScope), or
// the process's own list for code of no runner. Every instance sees the same lists. Agents are kept in
// player-reference order as they are added (the live ranking sorts this very list in place) and remove
// themselves when they are despawned.
class AgentManager final : public Core::IAgentManager
{
public:
    static constexpr std::size_t SessionCapacity = 4;

    AgentManager() = default;

    // The list of the runner in scope itself.
    static std::vector<IAgent*>& AllAgents();
    // A peer's list.
    static std::vector<IAgent*>& AgentsOf(Platform::Net::NetworkRunner& runner);
    // Drops agents whose networked object is gone, then returns the agent whose networked object's input
    // authority is the player, or null.
    static IAgent* Get(Platform::Net::PlayerRef player);
    // The first agent whose rank is the given one, or null.
    static IAgent* GetAgentFromRank(std::int32_t rank);
    // The first agent of the list that takes part in the race, or null. On the state authority during the
    // countdown and the race the list is in rank order, so this is the leader there.
    static IAgent* GetFirstAliveAgent();
    // How many listed agents take part in the race.
    static std::int32_t AgentsAlive();
    // Four or more agents are registered.
    static bool IsSessionFull();
    // Adds the agent at its place in player-reference order (once; equal references keep their arrival
    // order) and asks the race-position bar to rebuild its list.
    static void Add(IAgent* agent);
    // Removes a listed agent from the list it is in; an agent not listed changes nothing.
    static void Remove(IAgent* agent);
    // Empties the list of the runner in scope.
    static void Clear();

    IAgent* GetAgentByPlayerRef(const Platform::Net::PlayerRef& player) override { return Get(player); }
    void RegisterAgent(IAgent* agent) override { Add(agent); }
    void DeregisterAgent(IAgent* agent) override { Remove(agent); }
};

} // namespace Vantrel::Engine
