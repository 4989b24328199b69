#pragma once

#include "platform/async/ISchedulerClock.h"

namespace Vantrel::Platform::Detail
{

// Something the scheduler checks once per pump of its frame stage.
class PollEntry
{
public:
    virtual ~PollEntry() = default;
    // Called on the main thread when the entry is registered: relative times become absolute.
    virtual void Arm(const ISchedulerClock::Reading& now) = 0;
    // True when the entry is finished; it is then Discard()ed.
    virtual bool Poll(const ISchedulerClock::Reading& now) = 0;
    // The scheduler is shutting down: finish now (with a cancellation). Discard() follows.
    virtual void Abandon() noexcept = 0;
    // Drops the scheduler's hold on the entry (it may free itself).
    virtual void Discard() noexcept = 0;
};

} // namespace Vantrel::Platform::Detail
