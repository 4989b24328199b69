#include "hero/world/RaceRanking.h"

#include "hero/world/CheckPoint.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Vantrel::Engine
{

namespace
{
const CheckPoint& TargetOf(const IAgent& agent, const std::vector<CheckPoint*>& checkPoints)
{
    const auto count = static_cast<std::int32_t>(checkPoints.size());
    const std::int32_t index = ((agent.CheckPointIndex() % count) + count) % count;
    return *checkPoints[static_cast<std::size_t>(index)];
}
} // namespace

void RaceRanking::Advance(IAgent& agent, const std::vector<CheckPoint*>& checkPoints)
{
    if (!TargetOf(agent, checkPoints).IsReachedAt(agent.AgentTransform().Position()))
    {
        return;
    }
    const auto count = static_cast<std::int32_t>(checkPoints.size());
    const std::int32_t next = (agent.CheckPointIndex() + 1) % count;
    agent.SetCheckPointIndex(next);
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
    const Platform::Vector3 center = TargetOf(x, checkPoints).Center();
    return Platform::Vector3::SqrDistance(center, x.AgentTransform().Position()) <
           Platform::Vector3::SqrDistance(center, y.AgentTransform().Position());
}

bool RaceRanking::IsOwn(const IAgent& agent, const Platform::Net::NetworkRunner* runner)
{
    const Platform::Net::NetworkObject* object = runner != nullptr ? agent.NetObject() : nullptr;
    return object == nullptr || object->Runner() == runner;
}

void RaceRanking::Rank(std::vector<IAgent*>& agents, const std::vector<CheckPoint*>& checkPoints,
                       const Platform::Net::NetworkRunner* runner)
{
    if (agents.empty() || checkPoints.empty())
    {
        return;
    }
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

} // namespace Vantrel::Engine
