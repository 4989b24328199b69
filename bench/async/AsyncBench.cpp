#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Vantrel::Platform;

namespace
{

Task<int> Leaf(int value)
{
    co_return value;
}

// One coroutine awaiting `count` child tasks that complete at once: each await is one continuation.
Task<long> AwaitReadyChildren(int count)
{
    long sum = 0;
    for (int i = 0; i < count; ++i)
        sum += co_await Leaf(i);
    co_return sum;
}

void BM_AwaitCompletedChildTask(benchmark::State& state)
{
    constexpr int kChildren = 1000;
    for (auto _ : state)
    {
        Task<long> task = AwaitReadyChildren(kChildren);
        benchmark::DoNotOptimize(task.GetResult());
    }
    state.SetItemsProcessed(state.iterations() * kChildren);
}
BENCHMARK(BM_AwaitCompletedChildTask);

Task<int> AwaitSource(Task<int> pending)
{
    co_return co_await pending + 1;
}

// A suspended coroutine resumed by a completion source: start, suspend, complete, resume, finish.
void BM_SuspendAndResumeOnCompletion(benchmark::State& state)
{
    for (auto _ : state)
    {
        TaskCompletionSource<int> source;
        Task<int> task = AwaitSource(source.GetTask());
        source.SetResult(1);
        benchmark::DoNotOptimize(task.GetResult());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SuspendAndResumeOnCompletion);

Task<void> WaitNextPump()
{
    co_await Yield();
}

// Frame-scheduled continuations: many tasks waiting for the next Tasks pump, resumed by one engine step.
void BM_FrameContinuations(benchmark::State& state)
{
    Engine engine;
    const auto count = static_cast<int>(state.range(0));
    std::vector<Task<void>> tasks;
    tasks.reserve(static_cast<std::size_t>(count));
    for (auto _ : state)
    {
        state.PauseTiming();
        tasks.clear();
        for (int i = 0; i < count; ++i)
            tasks.push_back(WaitNextPump());
        state.ResumeTiming();
        engine.Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameContinuations)->Arg(10000);

// Creating and resuming frame waits, all inside the measurement.
void BM_FrameWaitRoundTrip(benchmark::State& state)
{
    Engine engine;
    const auto count = static_cast<int>(state.range(0));
    std::vector<Task<void>> tasks;
    tasks.reserve(static_cast<std::size_t>(count));
    for (auto _ : state)
    {
        tasks.clear();
        for (int i = 0; i < count; ++i)
            tasks.push_back(WaitNextPump());
        engine.Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWaitRoundTrip)->Arg(10000);

} // namespace
