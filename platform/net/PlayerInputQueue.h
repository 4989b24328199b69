#pragma once

#include "platform/net/NetworkInput.h"
#include "platform/net/Tick.h"

#include <cstdint>
#include <map>

namespace Vantrel::Platform::Net
{

// The state authority's inputs of one remote player by tick. Inputs arrive redundantly and out of order;
// each tick is kept once, only ticks after the last one taken and not too far ahead are kept.
class PlayerInputQueue
{
public:
    static constexpr std::int32_t kMaxTicksAhead = 512;

    // Keeps the input of `tick` unless it is already known, already past or more than kMaxTicksAhead after
    // `now`. False when it was not kept for one of those reasons.
    bool Store(Tick tick, const NetworkInput& input, Tick now);
    // The input of `tick`; drops every input up to it.
    bool Take(Tick tick, NetworkInput& out);
    std::size_t Size() const { return _inputs.size(); }
    Tick LastTaken() const { return _lastTaken; }
    // The newest tick whose input was ever kept (0 before the first).
    Tick NewestTick() const { return _newest; }

private:
    std::map<std::int32_t, NetworkInput> _inputs;
    Tick _lastTaken;
    Tick _newest;
};

} // namespace Vantrel::Platform::Net
