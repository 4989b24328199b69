/*
 * Drives the waits, routines and posted work of one scheduler from its frame stages. Waits sit in
 * one list per stage until a poll reports them done, and routines sit in a single list stepped in
 * two of the stages. Other threads register waits through the main-thread queue, so these lists
 * have no lock; `_poolMutex` covers the pool pointer and the switch to shutting down. A thread
 * finds its scheduler through `t_bound` first and the current engine second. Shutdown raises its
 * flag, which stops pumping, then ends the routines, the pool and the remaining waits in that
 * order.
 */
#include "platform/async/AsyncScheduler.h"

#include "platform/async/EngineClock.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/ThreadPool.h"
#include "platform/async/detail/PollEntry.h"
#include "platform/async/detail/RoutineRunner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Vantrel::Platform
{
namespace
{

// The scheduler bound to this thread: a Binding on the main thread, the owner on a pool thread.
thread_local AsyncScheduler* t_bound = nullptr;

// How many schedulers have this thread as their main thread (reports from threads with no binding go to the
// current engine's scheduler only on such a thread).
thread_local int t_mainThreadSchedulers = 0;

// A callback run once a clock reaches a time; dropped at shutdown.
class TimedCallback final : public Detail::PollEntry
{
public:
    TimedCallback(DelayType type, float seconds, std::function<void()> callback)
        : _type(type), _duration(seconds), _callback(std::move(callback))
    {
    }
    void Arm(const ISchedulerClock::Reading& now) override { _start = now.On(_type); }
    bool Poll(const ISchedulerClock::Reading& now) override
    {
        // The subtraction is done in double and only the difference is narrowed, which keeps short
        // delays exact on a clock that has run for long. Armed at 10.0 with 0.5 seconds, it waits
        // at 10.25 and fires at 10.5. A duration of 0 fires at the first poll.
        if (static_cast<float>(now.On(_type) - _start) < _duration)
            return false;
        try
        {
            _callback();
        }
        catch (...)
        {
            // The failure stops here so that it cannot break off PollStage's loop; the entry still
            // counts as done and is not run again.
            Detail::ReportUnobservedFailure(std::current_exception());
        }
        return true;
    }
    // Nobody is suspended on this entry, so there is nothing to resume: at shutdown the callback
    // is destroyed without being called.
    void Abandon() noexcept override {}
    void Discard() noexcept override { delete this; }

private:
    DelayType _type;
    double _start = 0.0;
    float _duration;
    std::function<void()> _callback;
};

// Bounds the rounds in Shutdown, which code that starts a new wait each time it is cancelled would
// otherwise keep going forever.
constexpr int kShutdownRounds = 1000;

} // namespace

namespace Detail
{

// Tries the scheduler bound to this thread, then the current engine's, and finally the default
// handler, which needs no scheduler. Being noexcept, it would end the program if an exception got
// out, hence the catch around everything.
void ReportUnobservedFailure(std::exception_ptr failure) noexcept
{
    try
    {
        if (t_bound != nullptr)
        {
            t_bound->ReportUnobserved(std::move(failure));
            return;
        }
        // The current engine's services may only be read on its main thread.
        if (t_mainThreadSchedulers > 0)
        {
            if (AsyncScheduler* scheduler = AsyncScheduler::TryCurrent())
            {
                scheduler->ReportUnobserved(std::move(failure));
                return;
            }
        }
        AsyncScheduler::DefaultFailureHandler(std::move(failure));
    }
    catch (...)
    {
        // A failing handler must not take the program down from a destructor.
    }
}

} // namespace Detail

AsyncScheduler::AsyncScheduler(std::unique_ptr<ISchedulerClock> clock)
    : _clock(std::move(clock)), _mainThread(std::this_thread::get_id()),
      _posterLine(std::make_shared<MainThreadPoster::Line>())
{
    // Throws before the thread's count is raised: the destructor, which lowers it, does not run
    // for an object whose constructor threw.
    if (!_clock)
        throw std::invalid_argument("AsyncScheduler: a clock is required");
    _posterLine->scheduler = this;
    ++t_mainThreadSchedulers;
}

AsyncScheduler::~AsyncScheduler()
{
    {
        // Posters kept by other threads refuse their work from here on.
        std::lock_guard lock(_posterLine->mutex);
        // Cleared under the line's lock and before Shutdown.
        _posterLine->scheduler = nullptr;
    }
    Shutdown();
    if (_engine != nullptr)
        _engine->BehaviourDisabled().Unsubscribe(_disabledSubscription);
    _hooks.clear();
    // The count is thread-local, so only the thread that raised it may lower it.
    if (IsMainThread())
        --t_mainThreadSchedulers;
}

AsyncScheduler* AsyncScheduler::TryCurrent() noexcept
{
    if (t_bound != nullptr)
        return t_bound;
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->Services().Find<AsyncScheduler>() : nullptr;
}

AsyncScheduler& AsyncScheduler::Current()
{
    if (t_bound != nullptr)
        return *t_bound;
    Engine* engine = Engine::Current();
    if (engine == nullptr)
        throw std::logic_error("AsyncScheduler: no engine and no bound scheduler on this thread");
    return For(*engine);
}

AsyncScheduler& AsyncScheduler::For(Engine& engine)
{
    // The hooks set by AttachTo capture the scheduler's address, so it is built on the heap, where
    // handing over the unique_ptr does not move it.
    return engine.Services().GetOr<AsyncScheduler>(
        [&engine]
        {
            auto scheduler = std::make_unique<AsyncScheduler>(std::make_unique<EngineClock>(engine));
            scheduler->AttachTo(engine);
            return scheduler;
        });
}

void AsyncScheduler::AttachTo(Engine& engine)
{
    _engine = &engine;
    // One hook per stage; the stage's number is also its index into `_waits`.
    for (int s = 0; s < kFrameStageCount; ++s)
    {
        const auto stage = static_cast<FrameStage>(s);
        _hooks.push_back(engine.AddStageCallback(stage, [this, stage] { Pump(stage); }));
    }
    _disabledSubscription = engine.BehaviourDisabled().Subscribe([this](Behaviour& behaviour)
                                                                 { OnBehaviourDisabled(behaviour); });
}

void AsyncScheduler::OnBehaviourDisabled(const Behaviour& behaviour)
{
    // Disabling only the behaviour leaves its routines running; an inactive object or a destruction ends
    // them now.
    if (_routines.empty() || (behaviour.gameObject().ActiveInHierarchy() && !behaviour.IsBeingDestroyed() &&
                              !behaviour.gameObject().IsBeingDestroyed()))
        return;
    StopAllRoutines(behaviour);
}

// Bindings on a thread must end in the reverse order of their making, and on that same thread.
// With A bound and then B, ending B brings A back.
AsyncScheduler::Binding::Binding(AsyncScheduler& scheduler) : _previous(t_bound)
{
    t_bound = &scheduler;
}

AsyncScheduler::Binding::~Binding()
{
    t_bound = _previous;
}

void AsyncScheduler::Pump(FrameStage stage)
{
    if (!IsMainThread())
        throw std::logic_error("AsyncScheduler: Pump must run on the main thread");
    if (_shuttingDown)
        return;
    if (stage == FrameStage::Tasks)
        _mainQueue.Drain([this](std::exception_ptr failure) { ReportUnobserved(std::move(failure)); });
    // Read after the drain, since drained work may arm new entries: an older reading would be from
    // before their start. The polls and the routine steps of this pump share the one reading.
    const ISchedulerClock::Reading now = _clock->Now();
    PollStage(stage, now);
    if (stage == FrameStage::Tasks || stage == FrameStage::EndOfFrame)
        StepRoutines(stage, now);
}

void AsyncScheduler::PollStage(FrameStage stage, const ISchedulerClock::Reading& now)
{
    auto& list = _waits[static_cast<std::size_t>(stage)];
    // Entries added while polling (by the code that resumes) wait for the next pump.
    const std::size_t count = list.size();
    bool finishedAny = false;
    for (std::size_t i = 0; i < count; ++i)
    {
        // Indexed access, because code resumed by Poll may add entries and make the vector
        // reallocate.
        Detail::PollEntry* entry = list[i];
        if (entry->Poll(now))
        {
            // The slot is emptied before Discard, which may delete the entry. Erasing here would
            // shift the entries still to be polled, so the empty slots are removed together after
            // the loop.
            list[i] = nullptr;
            entry->Discard();
            finishedAny = true;
        }
    }
    if (finishedAny)
        std::erase(list, nullptr);
}

void AsyncScheduler::StepRoutines(FrameStage stage, const ISchedulerClock::Reading& now)
{
    const auto onFailure = [this](std::exception_ptr failure) { ReportUnobserved(std::move(failure)); };
    // Routines started by a step are appended past this count and wait for the next pass. Finished
    // ones are removed only after the loop, so the indices hold.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Detail::RoutineRunner* runner = _routines[i].get();
        if (!runner->IsFinished())
            runner->Step(now, stage, onFailure);
    }
    std::erase_if(_routines, [](const auto& runner) { return runner->IsFinished(); });
}

MainThreadPoster AsyncScheduler::Poster() const
{
    return MainThreadPoster(_posterLine);
}

void AsyncScheduler::Post(std::function<void()> work)
{
    _mainQueue.Post(std::move(work));
}

void AsyncScheduler::RunOnPool(std::function<void()> job)
{
    ThreadPool* pool = nullptr;
    {
        std::lock_guard lock(_poolMutex);
        if (!_shuttingDown)
        {
            if (!_pool)
            {
                const unsigned hardware = std::thread::hardware_concurrency();
                // Half the hardware threads, within 2 to 4: 6 give 3 and 16 give 4. An unknown
                // count is reported as 0 and gives 2.
                const std::size_t threads = std::clamp<std::size_t>(hardware / 2, 2, 4);
                // Binding each worker to this scheduler lets Current() find it there without
                // asking for the current engine.
                _pool = std::make_unique<ThreadPool>(threads, [this] { t_bound = this; });
            }
            pool = _pool.get();
        }
    }
    if (pool == nullptr)
    {
        // Shutting down, the pool is gone: run it here rather than lose it.
        job();
        return;
    }
    pool->Enqueue(std::move(job));
}

bool AsyncScheduler::IsPoolThread() const
{
    // The lock is needed because RunOnPool creates the pool and Shutdown takes it away, possibly
    // on another thread.
    std::lock_guard lock(_poolMutex);
    return _pool && _pool->IsWorkerThread();
}

// The scheduler takes over the entry and later gives it up through Discard. From another thread
// the entry is armed when the queue is drained, so its time counts from that pump and not from
// this call.
void AsyncScheduler::Register(Detail::PollEntry* entry, FrameStage stage)
{
    if (IsMainThread())
        RegisterOnMainThread(entry, stage);
    else
        Post([this, entry, stage] { RegisterOnMainThread(entry, stage); });
}

void AsyncScheduler::RegisterOnMainThread(Detail::PollEntry* entry, FrameStage stage)
{
    entry->Arm(_clock->Now());
    _waits[static_cast<std::size_t>(stage)].push_back(entry);
}

void AsyncScheduler::ScheduleCallback(float seconds, DelayType type, std::function<void()> callback)
{
    // The raw pointer is freed by the callback's own Discard, after it has fired or at shutdown.
    Register(new TimedCallback(type, seconds, std::move(callback)), FrameStage::Tasks);
}

// Waits registered from other threads are not counted until the queue has been drained.
std::size_t AsyncScheduler::PendingWaitCount(FrameStage stage) const
{
    return _waits[static_cast<std::size_t>(stage)].size();
}

RoutineHandle AsyncScheduler::StartRoutine(Routine routine, std::optional<Ref<Behaviour>> owner)
{
    if (!IsMainThread())
        throw std::logic_error("AsyncScheduler: routines start on the main thread");
    if (!routine.IsValid())
        return {};
    if (owner)
    {
        const Behaviour* behaviour = owner->Get();
        if (behaviour == nullptr)
        {
            Debug::LogError("Routine couldn't be started because its behaviour has been destroyed");
            return {};
        }
        if (!behaviour->gameObject().ActiveInHierarchy())
        {
            Debug::LogError("Routine couldn't be started because the game object '" +
                            behaviour->gameObject().Name() + "' is inactive");
            return {};
        }
    }
    if (_shuttingDown)
        return {};
    // Ids start at 1 and are not reused, so an old handle cannot reach a later routine.
    const std::uint64_t id = ++_lastRoutineId;
    auto runner = std::make_unique<Detail::RoutineRunner>(id, routine.Release(), std::move(owner));
    Detail::RoutineRunner* raw = runner.get();
    // Stored before its first step, so code run by that step can already find and stop it. The
    // step may start further routines and make the vector grow; `raw` stays valid because the
    // runner itself does not move.
    _routines.push_back(std::move(runner));
    // No stage is passed, as this step happens outside a pump.
    raw->Step(_clock->Now(), std::nullopt,
              [this](std::exception_ptr failure) { ReportUnobserved(std::move(failure)); });
    return {id};
}

void AsyncScheduler::StopRoutine(RoutineHandle handle)
{
    for (auto& runner : _routines)
    {
        if (runner->Id() == handle.id)
        {
            // The runner stays in the list, as the stop may come from a routine while StepRoutines
            // walks it; that pass removes it later.
            runner->Stop();
            return;
        }
    }
}

void AsyncScheduler::StopAllRoutines(const Behaviour& owner)
{
    for (auto& runner : _routines)
    {
        if (runner->IsOwnedBy(&owner))
            runner->Stop();
    }
}

bool AsyncScheduler::IsRoutineRunning(RoutineHandle handle) const
{
    return std::any_of(_routines.begin(), _routines.end(),
                       [&](const auto& runner) {
                           // A routine whose owner no longer allows it counts as ended even before
                           // a pump has removed it.
                           return runner->Id() == handle.id && !runner->IsFinished() && runner->OwnerAllows();
                       });
}

std::size_t AsyncScheduler::RunningRoutineCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_routines.begin(), _routines.end(),
                      [](const auto& runner) { return !runner->IsFinished() && runner->OwnerAllows(); }));
}

AsyncScheduler::FailureHandler AsyncScheduler::SetUnobservedFailureHandler(FailureHandler handler)
{
    return std::exchange(_failureHandler, std::move(handler));
}

void AsyncScheduler::ReportUnobserved(std::exception_ptr failure)
{
    if (!failure)
        return;
    if (!IsMainThread())
    {
        Post([this, failure] { ReportUnobserved(failure); });
        return;
    }
    if (_failureHandler)
        _failureHandler(std::move(failure));
    else
        DefaultFailureHandler(std::move(failure));
}

void AsyncScheduler::DefaultFailureHandler(std::exception_ptr failure)
{
    try
    {
        // Rethrowing is the way to get at the type held by the pointer, which must not be null.
        // The first matching handler wins, so the cancellation case stays above the general one.
        std::rethrow_exception(std::move(failure));
    }
    catch (const OperationCanceledException&)
    {
        // Cancellation is how flows end; not an error.
    }
    catch (const std::exception& e)
    {
        Debug::LogError(std::string("Unobserved task failure: ") + e.what());
    }
    catch (...)
    {
        Debug::LogError("Unobserved task failure: unknown exception");
    }
}

void AsyncScheduler::Shutdown()
{
    {
        std::lock_guard lock(_poolMutex);
        // Set under the pool's lock, so RunOnPool either sees the flag or gets a pool, and cannot
        // create a new one afterwards. A second call returns here.
        if (_shuttingDown)
            return;
        _shuttingDown = true;
    }
    const auto report = [this](std::exception_ptr failure) { ReportUnobserved(std::move(failure)); };
    // Code resumed from here that starts a wait finds this scheduler (and fails at once), not another
    // engine's: the engine may no longer be current.
    std::optional<Binding> binding;
    if (IsMainThread())
        binding.emplace(*this);
    // Routines first: their frames hold tasks and tokens.
    std::vector<std::unique_ptr<Detail::RoutineRunner>> routines;
    // Swapped out first, so code run while the frames are destroyed finds an empty member list and
    // not one being cleared.
    routines.swap(_routines);
    routines.clear();
    // Pool jobs run to their next wait; whatever they post comes back through the main queue.
    std::unique_ptr<ThreadPool> pool;
    {
        std::lock_guard lock(_poolMutex);
        pool = std::move(_pool);
    }
    // Joined outside the lock: a job still running may call RunOnPool or IsPoolThread, which take
    // it, and the join would then never end.
    pool.reset();
    // Pending waits end with a cancellation; the code they resume may wait again, so repeat until calm.
    for (int round = 0; round < kShutdownRounds; ++round)
    {
        // Drained first, so registrations posted by other threads reach `_waits` and are ended in
        // the same round. If a wait ended in round 0 leads to one more, round 1 ends that, and
        // round 2 finds nothing and returns.
        bool any = _mainQueue.Drain(report) > 0;
        for (auto& list : _waits)
        {
            std::vector<Detail::PollEntry*> entries;
            // Waits added by the resumed code land in the emptied list instead of the one being
            // walked.
            entries.swap(list);
            for (Detail::PollEntry* entry : entries)
            {
                entry->Abandon();
                entry->Discard();
                any = true;
            }
        }
        if (!_routines.empty())
        {
            _routines.clear();
            any = true;
        }
        if (!any)
            return;
    }
    Debug::LogError("AsyncScheduler: waits kept being added during shutdown; the rest are dropped");
    for (auto& list : _waits)
    {
        // Discard without Abandon: resuming the waiting code once more could only add further
        // waits.
        for (Detail::PollEntry* entry : list)
            entry->Discard();
        list.clear();
    }
}

} // namespace Vantrel::Platform
