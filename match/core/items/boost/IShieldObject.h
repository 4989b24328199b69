#pragma once

#include "data/tables/BuffType.h"

namespace Vantrel::Engine::Item
{

// A networked shield object (shield, slime shield, speed shield, super armour) that sits among a runner's
// children while its buff lasts. The status effect of the same buff type despawns it when the buff is used
// up or ends.
class IShieldObject
{
public:
    virtual ~IShieldObject() = default;

    // The buff type whose status effect owns this object.
    virtual Data::BuffType ShieldType() const = 0;
    // Speed shield: the boost it gives when it goes after blocking a bad status.
    virtual void StartBoostOnBadStatusBlock() = 0;
    // Super armour: the show of a blocked hit.
    virtual void ShowHitEffect() = 0;
};

} // namespace Vantrel::Engine::Item
