#include "platform/async/Waits.h"

#include "platform/async/AsyncScheduler.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/detail/WaitState.h"

#include <algorithm>

namespace Vantrel::Platform
{
namespace
{

using Detail::WaitState;

Task<void> Canceled(const CancellationToken& token)
{
    return Task<void>::FromException(std::make_exception_ptr(OperationCanceledException(token)));
}

// Registers the wait with the current scheduler and hands out its task.
template <class Setup>
Task<void> Start(WaitState::Kind kind, const CancellationToken& token, const TimeLimit& limit,
                 FrameStage stage, Setup&& setup)
{
    if (token.IsCancellationRequested())
        return Canceled(token);
    AsyncScheduler& scheduler = AsyncScheduler::Current();
    if (scheduler.IsShuttingDown())
        return Task<void>::FromException(
            std::make_exception_ptr(OperationCanceledException("The scheduler was shut down.", token)));
    auto* wait = new WaitState(kind, token);
    setup(*wait);
    wait->SetLimit(limit);
    wait->AddRef(); // one reference for the scheduler, one for the task
    Task<void> task(wait);
    scheduler.Register(wait, stage);
    return task;
}

} // namespace

Task<void> Delay(float seconds, DelayType type, CancellationToken token, TimeLimit limit)
{
    return Start(WaitState::Kind::Time, token, limit, FrameStage::Tasks,
                 [&](WaitState& w) { w.SetDelay(type, std::max(0.0f, seconds)); });
}

Task<void> Delay(float seconds, CancellationToken token)
{
    return Delay(seconds, DelayType::DeltaTime, std::move(token));
}

Task<void> DelayFrame(int frames, CancellationToken token, TimeLimit limit)
{
    return Start(WaitState::Kind::Frame, token, limit, FrameStage::Tasks,
                 [&](WaitState& w) { w.SetFrames(std::max(0, frames)); });
}

Task<void> NextFrame(CancellationToken token, TimeLimit limit)
{
    return DelayFrame(1, std::move(token), limit);
}

Task<void> Yield(CancellationToken token)
{
    return Yield(FrameStage::Tasks, std::move(token));
}

Task<void> Yield(FrameStage stage, CancellationToken token)
{
    return Start(WaitState::Kind::NextPump, token, TimeLimit::None(), stage, [](WaitState&) {});
}

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token, TimeLimit limit)
{
    return Start(WaitState::Kind::Until, token, limit, FrameStage::Tasks,
                 [&](WaitState& w) { w.SetPredicate(std::move(predicate)); });
}

Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token, TimeLimit limit)
{
    return Start(WaitState::Kind::While, token, limit, FrameStage::Tasks,
                 [&](WaitState& w) { w.SetPredicate(std::move(predicate)); });
}

} // namespace Vantrel::Platform
