#pragma once

#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine
{

// The base of the item effect kinds. An item effect is spawned with its user as input authority, so the
// user's own client simulates it (no snapshot following there); effects are never predicted, so that client
// steps it once per forward tick from the networked record, as every other client does once per tick it
// follows. The state authority steps it in its ticks, as for every effect.
class ItemEffect : public VTNetworkEffect
{
public:
    void FixedUpdateNetwork() override;

protected:
    ItemEffect() = default;
    ItemEffect(const ItemEffect& other) = default;
};

} // namespace Vantrel::Engine
