#pragma once

#include "match/core/levelobjects/model/NetworkOrbAcquireTimer.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkDictionary.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The orb pick-up delays of one runner: per orb skill id, the delay before the runner may take an orb of
// that kind again. The state authority starts them; every peer reads them. Emptied when despawned.
class OrbAcquireDelayTimer final
    : public Platform::Cloneable<OrbAcquireDelayTimer, Platform::Net::NetworkBehaviour>
{
public:
    // The number of orb kinds.
    static constexpr int ORB_TYPE_AMOUNT = 2;

    Platform::Net::NetworkDictionary<std::int32_t, NetworkOrbAcquireTimer, 3> OrbDelayMap{this,
                                                                                          "OrbDelayMap"};

    OrbAcquireDelayTimer() = default;
    OrbAcquireDelayTimer(const OrbAcquireDelayTimer& other) : Cloneable(other) {}

    // No entry for the id, or its delay has expired or is not running.
    bool IsOrbAcquirable(int orbSkillId) const;
    // The id's delay runs `acquireDelay` seconds from now, added or replacing the earlier one; false when the
    // map is full or the component is not live.
    bool StartDelayTimer(int orbSkillId, float acquireDelay);

    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
};

} // namespace Vantrel::Engine
