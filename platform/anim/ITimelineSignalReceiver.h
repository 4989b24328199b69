#pragma once

namespace Vantrel::Platform
{

struct TimelineSignal;

// A component that takes the signals of the timeline tracks bound to its object. Answers whether it knew
// the signal; a signal that no component knows is logged as an error.
class ITimelineSignalReceiver
{
public:
    virtual ~ITimelineSignalReceiver() = default;
    virtual bool OnTimelineSignal(const TimelineSignal& signal) = 0;
};

} // namespace Vantrel::Platform
