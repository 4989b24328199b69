/*
 * Keeps inputs in a map ordered by tick; Take empties it up to the asked tick and raises the bound
 * below which Store refuses.
 */
#include "platform/net/PlayerInputQueue.h"

namespace Vantrel::Platform::Net
{

bool PlayerInputQueue::Store(Tick tick, const NetworkInput& input, Tick now)
{
    if (tick.Raw <= _lastTaken.Raw || tick.Raw <= 0 || tick.Raw > now.Raw + kMaxTicksAhead)
    {
        return false;
    }
    if (!_inputs.try_emplace(tick.Raw, input).second)
    {
        return false;
    }
    if (tick.Raw > _newest.Raw)
    {
        _newest = tick;
    }
    return true;
}

bool PlayerInputQueue::Take(Tick tick, NetworkInput& out)
{
    out.Clear();
    bool found = false;
    // With ticks 3, 4 and 6 kept, Take(5) drops 3 and 4, returns false and leaves 6.
    while (!_inputs.empty() && _inputs.begin()->first <= tick.Raw)
    {
        if (_inputs.begin()->first == tick.Raw)
        {
            out = _inputs.begin()->second;
            found = true;
        }
        _inputs.erase(_inputs.begin());
    }
    if (tick.Raw > _lastTaken.Raw)
    {
        _lastTaken = tick;
    }
    return found;
}

} // namespace Vantrel::Platform::Net
