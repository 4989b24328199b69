// Our physics tick against Bullet's own kinematic character controller on the same level and inputs: the
// full tick (every runner's move and one step), the moves alone, a match's tick of four runners and a step
// where nothing moved. The program prints the ratios of the pairs measured in the same run.
#include "BulletRunnerLevel.h"
#include "OurRunnerLevel.h"
#include "RatioReporter.h"

#include "platform/physics/Physics.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Vantrel::Bench;
using Vantrel::Platform::Physics;

void BM_OurTick(benchmark::State& state)
{
    OurRunnerLevel level(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        level.MoveAll();
        Physics::Simulate(kTick);
    }
}
BENCHMARK(BM_OurTick)->Arg(32)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_BulletTick(benchmark::State& state)
{
    BulletRunnerLevel level(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        level.Tick();
    }
}
BENCHMARK(BM_BulletTick)->Arg(32)->Arg(4)->Unit(benchmark::kMicrosecond);

// The moves of a tick alone; the step between two ticks runs untimed, so every move starts from the state a
// real tick leaves.
void BM_OurMoves(benchmark::State& state)
{
    OurRunnerLevel level(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        level.MoveAll();
        state.PauseTiming();
        Physics::Simulate(kTick);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OurMoves)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_BulletMoves(benchmark::State& state)
{
    BulletRunnerLevel level(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        level.MoveAll();
        state.PauseTiming();
        level.Detect();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BulletMoves)->Arg(32)->Unit(benchmark::kMicrosecond);

// A step of the level with its 32 runners standing still.
void BM_OurIdleStep(benchmark::State& state)
{
    OurRunnerLevel level(32);
    for (auto _ : state)
    {
        Physics::Simulate(kTick);
    }
}
BENCHMARK(BM_OurIdleStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
