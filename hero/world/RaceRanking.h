#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

class CheckPoint;
class IAgent;

// The live ranking of a race: advances every agent along the checkpoint chain and sorts the agents into race
// order, writing each agent's rank (1 for the leader).
class RaceRanking
{
public:
    RaceRanking() = delete;

    // Agents that reached the checkpoint they head for (CheckPoint::IsReachedAt) move on to the next one (at
    // most one per agent and call) and add the new index + 1 to their progress total; an agent that reached
    // the last one heads for none (its index is the checkpoint count) and reaches nothing more. Then `agents`
    // is sorted in place and ranks are written. Nothing happens without agents or checkpoints. Every agent's
    // index must lie in the chain. With a runner, agents of another session's runner (several peers in one
    // process) are neither advanced nor ranked and sort after this session's.
    static void Rank(std::vector<IAgent*>& agents, const std::vector<CheckPoint*>& checkPoints,
                     const Platform::Net::NetworkRunner* runner = nullptr);
    // The agent belongs to the runner's session (any agent does without a runner or a networked object).
    static bool IsOwn(const IAgent& agent, const Platform::Net::NetworkRunner* runner);

    // Between rounds, once a runner for the next round is not ranked yet: every agent of the session gets the
    // rank of its place in the last round's order (`lastRankOf`, its player's last rank; agents whose player
    // has none come after, then by player id). Nothing changes while every agent has a rank or no player has
    // a last rank. The list keeps its order.
    static void RankByLastRound(const std::vector<IAgent*>& agents,
                                const std::function<std::int32_t(const IAgent&)>& lastRankOf,
                                const Platform::Net::NetworkRunner* runner = nullptr);

    // Advances one agent when it reached its target checkpoint.
    static void Advance(IAgent& agent, const std::vector<CheckPoint*>& checkPoints);
    // The agent reached the chain's last checkpoint.
    static bool IsPastTheChain(const IAgent& agent, const std::vector<CheckPoint*>& checkPoints);
    // How far the agent is beyond the last checkpoint, along the way from the one before it (negative short
    // of it); the plain distance from it in a chain of one.
    static float BeyondTheChain(const IAgent& agent, const std::vector<CheckPoint*>& checkPoints);
    // Race order: the larger total, then the larger index, then the one nearer to the checkpoint both head
    // for comes first; of two agents past the chain, the one farther beyond the last checkpoint. A strict
    // order: agents equal in all three keys are not before each other.
    static bool IsAhead(const IAgent& x, const IAgent& y, const std::vector<CheckPoint*>& checkPoints);
};

} // namespace Vantrel::Engine
