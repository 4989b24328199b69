#pragma once

#include "data/tables/BuffType.h"

#include <cstdint>

namespace Vantrel::Engine
{

// What other subsystems read of the status effects a runner hosts.
class IStatusEffectHost
{
public:
    virtual ~IStatusEffectHost() = default;

    // A live effect of the buff is on the runner (on the peer where it was applied).
    virtual bool HasStatusEffect(std::int32_t buffId) const = 0;
    // The runner's networked table holds a buff of the type (on every peer).
    virtual bool HasNetworkBuff(Data::BuffType buffType) const = 0;
};

} // namespace Vantrel::Engine
