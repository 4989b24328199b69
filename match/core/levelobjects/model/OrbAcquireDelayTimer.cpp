/*
 * Keeps one networked timer per orb skill id; expired entries stay in the map until they are
 * replaced or the component despawns.
 */
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"

#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

bool OrbAcquireDelayTimer::IsOrbAcquirable(int orbSkillId) const
{
    NetworkOrbAcquireTimer timer;
    if (!OrbDelayMap.TryGet(orbSkillId, timer))
    {
        return true;
    }
    const Platform::Net::NetworkRunner* runner = Runner();
    // Without a runner there is no tick to measure the delay against, so the orb counts as
    // acquirable.
    return runner == nullptr || timer.IsExpired(*runner);
}

bool OrbAcquireDelayTimer::StartDelayTimer(int orbSkillId, float acquireDelay)
{
    const Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr)
    {
        return false;
    }
    NetworkOrbAcquireTimer timer;
    timer.StartDelayTimer(*runner, acquireDelay);
    return OrbDelayMap.Set(orbSkillId, timer);
}

void OrbAcquireDelayTimer::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    NetworkBehaviour::Despawned(runner, hasState);
    // The networked map is touched only while its state still exists.
    if (hasState)
    {
        OrbDelayMap.Clear();
    }
}

} // namespace Vantrel::Engine
