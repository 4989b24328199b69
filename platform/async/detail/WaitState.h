#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/TimeLimit.h"
#include "platform/async/detail/PollEntry.h"
#include "platform/async/detail/TaskState.h"

#include <functional>

namespace Vantrel::Platform::Detail
{

// A frame-polled wait that completes a Task<void>: a delay, a frame count, a condition. Each poll checks, in
// this order: the token (cancelled -> OperationCanceledException), the wait's own condition (-> success),
// the time limit (ran out -> TimeoutException).
// Elapsed time is compared in single precision, as frame times add up in game code: ten frames of 0.1 s
// make a delay of 1 s.
class WaitState final : public TaskState<void>, public PollEntry
{
public:
    enum class Kind
    {
        Time,     // until the clock `clock` reaches `due`
        Frame,    // until the frame count reaches `dueFrame`
        NextPump, // the next pump of its stage
        Until,    // until predicate() is true
        While,    // while predicate() is true
    };

    WaitState(Kind kind, CancellationToken token) : _kind(kind), _token(std::move(token)) {}

    // Relative amounts, made absolute by Arm: seconds on a clock, a number of frames.
    void SetDelay(DelayType clock, float seconds)
    {
        _clock = clock;
        _duration = seconds;
    }
    void SetFrames(int frames) { _dueFrame = frames; }
    void SetPredicate(std::function<bool()> predicate) { _predicate = std::move(predicate); }
    void SetLimit(const TimeLimit& limit)
    {
        _limited = limit.Enabled();
        _limitClock = limit.type;
        _limitDuration = limit.seconds;
    }

    void Arm(const ISchedulerClock::Reading& now) override
    {
        _start = now.On(_clock);
        _dueFrame += now.frameCount;
        _limitStart = now.On(_limitClock);
    }
    bool Poll(const ISchedulerClock::Reading& now) override;
    void Abandon() noexcept override;
    void Discard() noexcept override { Release(); }

    void Succeed() noexcept { CompleteAndResume(); }
    void Fail(std::exception_ptr failure) noexcept
    {
        SetFailure(std::move(failure));
        CompleteAndResume();
    }

protected:
    void Destroy() noexcept override { delete this; }

private:
    Kind _kind;
    CancellationToken _token;
    DelayType _clock = DelayType::DeltaTime;
    double _start = 0.0;
    float _duration = 0.0f;
    int _dueFrame = 0;
    std::function<bool()> _predicate;
    bool _limited = false;
    DelayType _limitClock = DelayType::DeltaTime;
    double _limitStart = 0.0;
    float _limitDuration = 0.0f;
};

} // namespace Vantrel::Platform::Detail
