#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/net/PlayerRef.h"

namespace Vantrel::UI
{

// The pooled effect that carries a time-attack runner from where it died back to the start.
class ITimeAttackRespawnEffect
{
public:
    virtual ~ITimeAttackRespawnEffect() = default;

    virtual void Setup(Platform::Net::PlayerRef player, const Platform::Vector3& startPosition) = 0;
};

} // namespace Vantrel::UI
