/*
 * Decides on each poll whether a wait is over. Poll returns true once it has completed the task,
 * whether by success or failure, and false when it has to be polled again. It measures against the
 * start values that Arm recorded, so Arm has to run first.
 */
#include "platform/async/detail/WaitState.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/async/TimeoutException.h"

namespace Vantrel::Platform::Detail
{
namespace
{
// Subtracts in double and narrows only the difference: at 100000 s a float moves in steps of about
// 0.008 s.
float Elapsed(const ISchedulerClock::Reading& now, DelayType clock, double start)
{
    return static_cast<float>(now.On(clock) - start);
}
} // namespace

bool WaitState::Poll(const ISchedulerClock::Reading& now)
{
    if (_token.IsCancellationRequested())
    {
        Fail(std::make_exception_ptr(OperationCanceledException(_token)));
        return true;
    }
    bool done = false;
    switch (_kind)
    {
    case Kind::Time:
        done = Elapsed(now, _clock, _start) >= _duration;
        break;
    case Kind::Frame:
        // SetFrames(3) armed at frame 100 is due at frame 103.
        done = now.frameCount >= _dueFrame;
        break;
    case Kind::NextPump:
        done = true;
        break;
    case Kind::Until:
    case Kind::While:
        // An exception from the predicate becomes the task's failure and does not reach the code
        // that polls.
        try
        {
            const bool value = _predicate();
            done = _kind == Kind::Until ? value : !value;
        }
        catch (...)
        {
            Fail(std::current_exception());
            return true;
        }
        break;
    }
    if (done)
    {
        Succeed();
        return true;
    }
    if (_limited && Elapsed(now, _limitClock, _limitStart) >= _limitDuration)
    {
        Fail(std::make_exception_ptr(TimeoutException()));
        return true;
    }
    return false;
}

void WaitState::Abandon() noexcept
{
    Fail(std::make_exception_ptr(OperationCanceledException("The scheduler was shut down.", _token)));
}

} // namespace Vantrel::Platform::Detail
