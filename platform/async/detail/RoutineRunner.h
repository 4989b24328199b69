#pragma once

#include "platform/async/ISchedulerClock.h"
#include "platform/async/Routine.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FrameStage.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace Vantrel::Platform::Detail
{

// Drives one started routine and the children it runs, innermost on top.
class RoutineRunner
{
public:
    using FailureSink = std::function<void(std::exception_ptr)>;

    RoutineRunner(std::uint64_t id, Routine::Handle root, std::optional<Ref<Behaviour>> owner);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    std::uint64_t Id() const { return _id; }
    bool IsFinished() const { return _stack.empty(); }
    bool IsOwnedBy(const Behaviour* behaviour) const { return _owner && _owner->Get() == behaviour; }
    // False once the owner has been destroyed or its object is inactive in the hierarchy.
    bool OwnerAllows() const;

    // Resumes the innermost routine while what it waits for is ready. `stage` is the pump's stage, none
    // when run outside a pump (at start).
    void Step(const ISchedulerClock::Reading& now, std::optional<FrameStage> stage,
              const FailureSink& onFailure);
    // Ends the routine: now when it is suspended, when it next suspends when it is running.
    void Stop();

private:
    bool IsReady(const Routine::Wait& wait, const ISchedulerClock::Reading& now,
                 std::optional<FrameStage> stage) const;
    void DestroyAll() noexcept;

    std::uint64_t _id;
    std::vector<Routine::Handle> _stack;
    std::optional<Ref<Behaviour>> _owner;
    bool _running = false;
    bool _stopRequested = false;
};

} // namespace Vantrel::Platform::Detail
