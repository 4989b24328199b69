#pragma once

#include "platform/net/StateFrame.h"

#include <vector>

namespace Vantrel::Platform::Net
{

// The newest state frames by tick, in a ring: the state authority's sent frames (baselines of the clients'
// deltas) and a client's rebuilt ones.
class StateHistory
{
public:
    explicit StateHistory(std::size_t capacity) : _frames(capacity) {}

    // The slot for a new frame of `tick`, emptied; it replaces the oldest frame.
    StateFrame& Next(Tick tick);
    const StateFrame* Find(Tick tick) const;
    const StateFrame* Newest() const;
    void Clear();

private:
    std::vector<StateFrame> _frames;
    std::size_t _next = 0;
    std::size_t _count = 0;
};

} // namespace Vantrel::Platform::Net
