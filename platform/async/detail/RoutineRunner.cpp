#include "platform/async/detail/RoutineRunner.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::Platform::Detail
{

RoutineRunner::RoutineRunner(std::uint64_t id, Routine::Handle root, std::optional<Ref<Behaviour>> owner)
    : _id(id), _owner(std::move(owner))
{
    if (root)
        _stack.push_back(root);
}

RoutineRunner::~RoutineRunner()
{
    DestroyAll();
}

bool RoutineRunner::OwnerAllows() const
{
    if (!_owner)
        return true;
    const Behaviour* behaviour = _owner->Get();
    return behaviour != nullptr && behaviour->gameObject().ActiveInHierarchy();
}

void RoutineRunner::Stop()
{
    if (_running)
        _stopRequested = true;
    else
        DestroyAll();
}

void RoutineRunner::DestroyAll() noexcept
{
    // Innermost first, so a child's locals go before its parent's.
    while (!_stack.empty())
    {
        Routine::Handle top = _stack.back();
        _stack.pop_back();
        top.destroy();
    }
}

bool RoutineRunner::IsReady(const Routine::Wait& wait, const ISchedulerClock::Reading& now,
                            std::optional<FrameStage> stage) const
{
    switch (wait.kind)
    {
    case Routine::Wait::Kind::Ready:
        return true;
    case Routine::Wait::Kind::NextFrame:
        return stage == FrameStage::Tasks && now.frameCount > wait.frame;
    case Routine::Wait::Kind::EndOfFrame:
        return stage == FrameStage::EndOfFrame && (now.frameCount > wait.frame || !wait.yieldedAtEndOfFrame);
    case Routine::Wait::Kind::Task:
        return stage == FrameStage::Tasks && wait.task->IsCompleted();
    case Routine::Wait::Kind::Child:
        return false; // handled when yielded
    }
    return false;
}

void RoutineRunner::Step(const ISchedulerClock::Reading& now, std::optional<FrameStage> stage,
                         const FailureSink& onFailure)
{
    while (!_stack.empty())
    {
        if (!OwnerAllows())
        {
            DestroyAll();
            return;
        }
        Routine::Handle top = _stack.back();
        auto& promise = top.promise();
        if (top.done())
        {
            std::exception_ptr failure = promise.TakeFailure();
            _stack.pop_back();
            top.destroy();
            if (_stack.empty())
            {
                if (failure && onFailure)
                    onFailure(failure);
                return;
            }
            // The parent goes on in the same step; it rethrows the child's failure.
            auto& parent = _stack.back().promise();
            parent.SetChildFailure(failure);
            parent.CurrentWait() = Routine::Wait{};
            continue;
        }
        if (!IsReady(promise.CurrentWait(), now, stage))
            return;
        promise.CurrentWait() = Routine::Wait{};
        _running = true;
        top.resume();
        _running = false;
        if (_stopRequested)
        {
            DestroyAll();
            return;
        }
        if (top.done())
            continue;
        Routine::Wait& wait = promise.CurrentWait();
        wait.frame = now.frameCount;
        wait.yieldedAtEndOfFrame = stage == FrameStage::EndOfFrame;
        if (wait.kind == Routine::Wait::Kind::Child)
        {
            // Runs at once up to its first yield.
            _stack.push_back(std::exchange(wait.child, nullptr));
        }
    }
}

} // namespace Vantrel::Platform::Detail
