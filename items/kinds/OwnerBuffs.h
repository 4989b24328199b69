#pragma once

#include "match/core/hero/IAgent.h"

#include <vector>

namespace Vantrel::Engine
{

class VTNetworkEffect;

// The buffs an item effect gives its own user at spawn: one entry per element of the level's "buffs" with
// an "owner_buff_id" known to the buff table, from now for "owner_buff_duration" seconds, applied to the
// owner's runner with no attacker and no damage. Only the state authority applies them, and only when the
// effect has a skill row and its owner a runner on that peer.
class OwnerBuffs
{
public:
    OwnerBuffs() = delete;

    // The entries applied (empty when nothing was applied).
    static std::vector<BuffApplication> Apply(const VTNetworkEffect& effect);
};

} // namespace Vantrel::Engine
