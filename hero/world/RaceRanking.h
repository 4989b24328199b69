#pragma once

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
    // most one per agent and call) and add the new index + 1 to their progress total; then `agents` is sorted
    // in place and ranks are written. Nothing happens without agents or checkpoints. Every agent's index must
    // lie in the chain. With a runner, agents of another session's runner (several peers in one process) are
    // neither advanced nor ranked and sort after this session's.
    static void Rank(std::vector<IAgent*>& agents, const std::vector<CheckPoint*>& checkPoints,
                     const Platform::Net::NetworkRunner* runner = nullptr);
    // The agent belongs to the runner's session (any agent does without a runner or a networked object).
    static bool IsOwn(const IAgent& agent, const Platform::Net::NetworkRunner* runner);

    // Advances one agent when it reached its target checkpoint.
    static void Advance(IAgent& agent, const std::vector<CheckPoint*>& checkPoints);
    // Race order: the larger total, then the larger index, then the one nearer to the checkpoint both head
    // for comes first. A strict order: agents equal in all three keys are not before each other.
    static bool IsAhead(const IAgent& x, const IAgent& y, const std::vector<CheckPoint*>& checkPoints);
};

} // namespace Vantrel::Engine
