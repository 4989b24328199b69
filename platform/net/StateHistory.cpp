/*
 * Keeps the latest frames in a ring, reusing the oldest slot once it is full.
 */
#include "platform/net/StateHistory.h"

namespace Vantrel::Platform::Net
{

// The caller fills the returned frame, which stays in place until the ring comes round to it.
StateFrame& StateHistory::Next(Tick tick)
{
    StateFrame& frame = _frames[_next];
    frame.Clear();
    frame.FrameTick = tick;
    _next = (_next + 1) % _frames.size();
    if (_count < _frames.size())
    {
        ++_count;
    }
    return frame;
}

const StateFrame* StateHistory::Find(Tick tick) const
{
    if (tick.Raw == 0)
    {
        return nullptr;
    }
    for (std::size_t i = 0; i < _count; ++i)
    {
        // Searches from the newest back; adding the size first keeps the unsigned index from
        // wrapping at _next 0.
        const StateFrame& frame = _frames[(_next + _frames.size() - 1 - i) % _frames.size()];
        if (frame.FrameTick.Raw == tick.Raw)
        {
            return &frame;
        }
    }
    return nullptr;
}

const StateFrame* StateHistory::Newest() const
{
    return _count == 0 ? nullptr : &_frames[(_next + _frames.size() - 1) % _frames.size()];
}

void StateHistory::Clear()
{
    for (StateFrame& frame : _frames)
    {
        frame.Clear();
    }
    _next = 0;
    _count = 0;
}

} // namespace Vantrel::Platform::Net
