/*
 * Orders the agents that belong to one network runner and writes their ranks, 1 for the leader.
 * Rank first advances the own agents past a reached checkpoint, then sorts the list in place by
 * total, by checkpoint index and last by position. RankByLastRound is a separate entry that orders
 * by an earlier rank instead. These functions keep no state of their own: progress and rank live
 * in the agents.
 */
#include "hero/world/RaceRanking.h"

#include "hero/world/CheckPoint.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace Vantrel::Engine
{

namespace
{
// The checkpoint the agent heads for; the last one for an agent past the chain.
const CheckPoint& TargetOf(const IAgent& agent, const std::vector<CheckPoint*>& checkPoints)
{
    const auto count = static_cast<std::int32_t>(checkPoints.size());
    if (agent.CheckPointIndex() >= count)
    {
        return *checkPoints.back();
    }
    // C++ keeps the sign in a remainder, so the count is added to wrap a negative index: -1 with
    // five checkpoints gives 4. The list must not be empty, or this divides by zero.
    const std::int32_t index = ((agent.CheckPointIndex() % count) + count) % count;
    return *checkPoints[static_cast<std::size_t>(index)];
}
} // namespace

bool RaceRanking::IsPastTheChain(const IAgent& agent, const std::vector<CheckPoint*>& checkPoints)
{
    return agent.CheckPointIndex() >= static_cast<std::int32_t>(checkPoints.size());
}

void RaceRanking::Advance(IAgent& agent, const std::vector<CheckPoint*>& checkPoints)
{
    if (IsPastTheChain(agent, checkPoints) ||
        !TargetOf(agent, checkPoints).IsReachedAt(agent.AgentTransform().Position()))
    {
        return;
    }
    // Past the last checkpoint the index stays one beyond the chain: no checkpoint is reached twice.
    const std::int32_t next = agent.CheckPointIndex() + 1;
    agent.SetCheckPointIndex(next);
    // The total grows by more at each checkpoint: from index 0 and total 0, the first makes it 2,
    // the second 5 and the third 9.
    agent.SetTotalCheckPointIndex(agent.TotalCheckPointIndex() + next + 1);
}

bool RaceRanking::IsAhead(const IAgent& x, const IAgent& y, const std::vector<CheckPoint*>& checkPoints)
{
    if (x.TotalCheckPointIndex() != y.TotalCheckPointIndex())
    {
        return x.TotalCheckPointIndex() > y.TotalCheckPointIndex();
    }
    if (x.CheckPointIndex() != y.CheckPointIndex())
    {
        return x.CheckPointIndex() > y.CheckPointIndex();
    }
    // Both agents have the same index here, so testing x settles it for y too, and below they
    // share one target.
    if (IsPastTheChain(x, checkPoints))
    {
        return BeyondTheChain(x, checkPoints) > BeyondTheChain(y, checkPoints);
    }
    const Platform::Vector3 center = TargetOf(x, checkPoints).Center();
    return Platform::Vector3::SqrDistance(center, x.AgentTransform().Position()) <
           Platform::Vector3::SqrDistance(center, y.AgentTransform().Position());
}

float RaceRanking::BeyondTheChain(const IAgent& agent, const std::vector<CheckPoint*>& checkPoints)
{
    const Platform::Vector3 last = checkPoints.back()->Center();
    const Platform::Vector3 offset = agent.AgentTransform().Position() - last;
    if (checkPoints.size() < 2)
    {
        return offset.Magnitude();
    }
    // Along the way the chain arrives at its last checkpoint.
    const Platform::Vector3 way = last - checkPoints[checkPoints.size() - 2]->Center();
    const float length = way.Magnitude();
    // Projects the offset on the chain's last leg, so sideways distance does not count: 3 to the
    // side and 4 onward gives 4, and an agent short of the checkpoint gets a negative value. Two
    // checkpoints at one spot have no direction, so plain distance is used.
    return length > 0.0f ? Platform::Vector3::Dot(offset, way) / length : offset.Magnitude();
}

bool RaceRanking::IsOwn(const IAgent& agent, const Platform::Net::NetworkRunner* runner)
{
    const Platform::Net::NetworkObject* object = runner != nullptr ? agent.NetObject() : nullptr;
    // Without a runner, or for an agent without a network object, the agent counts as own.
    return object == nullptr || object->Runner() == runner;
}

void RaceRanking::Rank(std::vector<IAgent*>& agents, const std::vector<CheckPoint*>& checkPoints,
                       const Platform::Net::NetworkRunner* runner)
{
    // The helpers read the last checkpoint unchecked, so an empty chain has to stop here; ranks
    // then stay as they were.
    if (agents.empty() || checkPoints.empty())
    {
        return;
    }
    // Every own agent advances before the first comparison, so the sort sees this call's progress
    // for all of them. The pointers are used unchecked, so the list must hold no null.
    for (IAgent* agent : agents)
    {
        if (IsOwn(*agent, runner))
        {
            Advance(*agent, checkPoints);
        }
    }
    // An insertion sort: stable, so a tick run again orders full ties the same way, and without allocating
    // for the match's few agents.
    const auto before = [&](const IAgent* x, const IAgent* y)
    {
        // Own agents go before the others, and the others never count as ahead of one another, so
        // they keep their relative order at the end of the list.
        const bool ownX = IsOwn(*x, runner);
        const bool ownY = IsOwn(*y, runner);
        if (ownX != ownY)
        {
            return ownX;
        }
        return ownX && IsAhead(*x, *y, checkPoints);
    };
    for (std::size_t i = 1; i < agents.size(); ++i)
    {
        IAgent* moving = agents[i];
        std::size_t j = i;
        for (; j > 0 && before(moving, agents[j - 1]); --j)
        {
            agents[j] = agents[j - 1];
        }
        agents[j] = moving;
    }
    std::int32_t rank = 0;
    for (IAgent* agent : agents)
    {
        if (IsOwn(*agent, runner))
        {
            agent->SetRank(++rank);
        }
    }
}

void RaceRanking::RankByLastRound(const std::vector<IAgent*>& agents,
                                  const std::function<std::int32_t(const IAgent&)>& lastRankOf,
                                  const Platform::Net::NetworkRunner* runner)
{
    std::vector<IAgent*> own;
    bool unranked = false;
    bool ranked = false;
    for (IAgent* agent : agents)
    {
        if (agent != nullptr && IsOwn(*agent, runner))
        {
            own.push_back(agent);
            unranked = unranked || agent->Rank() == 0;
            ranked = ranked || lastRankOf(*agent) > 0;
        }
    }
    // Acts when at least one own agent has no rank yet and at least one has a rank from the last
    // round. It then renumbers all own agents, including those already ranked.
    if (!unranked || !ranked)
    {
        return;
    }
    const auto key = [&](const IAgent* agent)
    {
        // Agents without a last rank sort behind the rest, and the player id breaks ties. Players
        // 1, 2 and 3 with last ranks 2, 0 and 1 are ranked 2, 3 and 1.
        const std::int32_t last = lastRankOf(*agent);
        return std::make_pair(last > 0 ? last : std::numeric_limits<std::int32_t>::max(),
                              agent->PlayerRef().PlayerId());
    };
    std::stable_sort(own.begin(), own.end(),
                     [&](const IAgent* a, const IAgent* b) { return key(a) < key(b); });
    std::int32_t rank = 0;
    for (IAgent* agent : own)
    {
        agent->SetRank(++rank);
    }
}

} // namespace Vantrel::Engine
