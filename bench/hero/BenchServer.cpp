/*
 * Shared helpers for the server benchmarks: one brings up a network runner, the other times a tick
 * function and counts its allocations.
 */
#include "BenchServer.h"

#include "AllocationCounter.h"

#include "platform/engine/GameObject.h"
#include "platform/net/StartGameArgs.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Vantrel::Bench
{

Platform::Net::NetworkRunner& StartBenchServer(Platform::Engine& engine,
                                               Platform::Net::NetworkPrefabTable& templates,
                                               std::shared_ptr<Platform::Net::INetTransport> transport)
{
    Platform::GameObject& object = Platform::GameObject::Create("Runner");
    auto& runner = object.AddComponent<Platform::Net::NetworkRunner>();
    Platform::Net::StartGameArgs args;
    args.Mode = Platform::Net::GameMode::Server;
    args.SessionName = "bench";
    args.Templates = &templates;
    args.Transport = std::move(transport);
    auto start = runner.StartGame(std::move(args));
    // Starting completes over engine frames, so up to 60 are stepped, one simulated second. The
    // running check afterwards catches both a timeout and a start that completed without success.
    for (int i = 0; i < 60 && !start.IsCompleted(); ++i)
    {
        engine.Step(1.0f / 60.0f);
    }
    if (!runner.IsRunning())
    {
        throw std::runtime_error("the server did not start");
    }
    return runner;
}

void MeasureTicks(benchmark::State& state, const std::function<void()>& tick)
{
    for (int i = 0; i < 120; ++i)
    {
        tick();
    }
    // Read after the warm-up, which keeps one-time allocations such as growing buffers out of the
    // result.
    const std::size_t before = AllocationCounter::Count();
    std::int64_t ticks = 0;
    for (auto _ : state)
    {
        tick();
        ++ticks;
    }
    const std::size_t allocations = AllocationCounter::Count() - before;
    // For example, 50 allocations over 1,000 ticks report 0.05. The lower bound of 1 avoids
    // dividing by zero when no iteration ran.
    state.counters["allocations_per_tick"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(ticks, 1)));
}

} // namespace Vantrel::Bench
