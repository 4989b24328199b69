#pragma once

#include "platform/async/DelayType.h"
#include "platform/async/ISchedulerClock.h"
#include "platform/async/MainThreadPoster.h"
#include "platform/async/MainThreadQueue.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/engine/FrameStage.h"
#include "platform/engine/HookHandle.h"
#include "platform/engine/Ref.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Vantrel::Platform
{

class Engine;
class Behaviour;
class ThreadPool;

namespace Detail
{
class PollEntry;
class RoutineRunner;
} // namespace Detail

// Runs the frame-based waits, the routines, the work posted to the main thread and the thread pool of one
// engine. Each engine gets its own, made on first use (AsyncScheduler::Current()), kept in the engine's
// services and pumped in its frame stages: FrameStage::Tasks drains the main-thread queue, then polls the
// waits of that stage, then steps the routines; the other stages poll their own waits (and EndOfFrame the
// routines waiting for it). It ends with its engine: pending waits then end with OperationCanceledException,
// routines are destroyed and the pool is joined. Routines owned by a behaviour end at the moment its object
// leaves the active hierarchy or it is destroyed (the engine tells the scheduler). Everything but Post,
// RunOnPool and ReportUnobserved is main-thread only.
class AsyncScheduler
{
public:
    using FailureHandler = std::function<void(std::exception_ptr)>;

    // A scheduler on its own clock, not tied to an engine (tools; tests that drive Pump themselves). Use a
    // Binding to make it current on this thread.
    explicit AsyncScheduler(std::unique_ptr<ISchedulerClock> clock);
    ~AsyncScheduler();
    AsyncScheduler(const AsyncScheduler&) = delete;
    AsyncScheduler& operator=(const AsyncScheduler&) = delete;

    // The scheduler of this thread: the bound one, the owner of this pool thread, or else the current
    // engine's (made and hooked into the engine on first use). Throws std::logic_error when there is none.
    static AsyncScheduler& Current();
    // As Current, but never makes one; null when there is none.
    static AsyncScheduler* TryCurrent() noexcept;
    // The engine's scheduler, made on first use.
    static AsyncScheduler& For(Engine& engine);

    // Makes a scheduler current on this thread for its lifetime (nests).
    class Binding
    {
    public:
        explicit Binding(AsyncScheduler& scheduler);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        AsyncScheduler* _previous;
    };

    // One pump of a frame stage (see the class comment). The engine calls it; standalone schedulers are
    // pumped by their owner.
    void Pump(FrameStage stage);

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }
    bool IsShuttingDown() const { return _shuttingDown; }
    ISchedulerClock::Reading Now() const { return _clock->Now(); }

    // Runs work on the main thread at the next Tasks pump. Any thread, while the scheduler lives: work that
    // may come after its end (a network library's completion) goes through a Poster instead.
    void Post(std::function<void()> work);
    // A poster onto this scheduler's main thread that refuses work once the scheduler has ended.
    MainThreadPoster Poster() const;
    // Runs a job on the pool (started on first use). Any thread.
    void RunOnPool(std::function<void()> job);
    // True on one of this scheduler's pool threads.
    bool IsPoolThread() const;

    // Takes an entry and polls it in the given stage from the next pump on. Any thread (registration then
    // happens on the main thread).
    void Register(Detail::PollEntry* entry, FrameStage stage = FrameStage::Tasks);
    // Calls callback on the main thread once `seconds` have passed on the given clock.
    void ScheduleCallback(float seconds, DelayType type, std::function<void()> callback);
    std::size_t PendingWaitCount(FrameStage stage = FrameStage::Tasks) const;

    // Starts a routine, running it at once up to its first yield. With an owner, it stops when the owner is
    // destroyed or its object is inactive in the hierarchy; starting on an inactive object logs an error and
    // returns an empty handle.
    RoutineHandle StartRoutine(Routine routine, std::optional<Ref<Behaviour>> owner);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(const Behaviour& owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    std::size_t RunningRoutineCount() const;

    // Where failures that nobody observed go: faulted tasks dropped without being awaited (Forget()
    // included), routines that failed, posted work that threw. The default handler logs them with
    // Debug::LogError and drops cancellations. An empty handler restores the default. Returns the previous
    // handler.
    FailureHandler SetUnobservedFailureHandler(FailureHandler handler);
    // Hands a failure to the handler (on the main thread: other threads post it there).
    void ReportUnobserved(std::exception_ptr failure);
    static void DefaultFailureHandler(std::exception_ptr failure);

    // Ends every pending wait with a cancellation, destroys the routines and joins the pool. Called by the
    // destructor; later waits fail at once.
    void Shutdown();

private:
    void PollStage(FrameStage stage, const ISchedulerClock::Reading& now);
    void StepRoutines(FrameStage stage, const ISchedulerClock::Reading& now);
    void RegisterOnMainThread(Detail::PollEntry* entry, FrameStage stage);
    void AttachTo(Engine& engine);
    void OnBehaviourDisabled(const Behaviour& behaviour);

    std::unique_ptr<ISchedulerClock> _clock;
    std::thread::id _mainThread;
    Engine* _engine = nullptr;
    std::vector<HookHandle> _hooks;
    std::uint64_t _disabledSubscription = 0;
    MainThreadQueue _mainQueue;
    std::array<std::vector<Detail::PollEntry*>, kFrameStageCount> _waits;
    std::vector<std::unique_ptr<Detail::RoutineRunner>> _routines;
    std::uint64_t _lastRoutineId = 0;
    FailureHandler _failureHandler;
    mutable std::mutex _poolMutex;
    std::unique_ptr<ThreadPool> _pool;
    std::atomic<bool> _shuttingDown{false};
    std::shared_ptr<MainThreadPoster::Line> _posterLine;
};

} // namespace Vantrel::Platform
