#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <benchmark/benchmark.h>

using namespace Vantrel::Platform;

namespace
{

// A small per-frame job, like a timer or a spinner.
class Ticker : public Behaviour
{
public:
    float elapsed = 0.0f;

protected:
    void Update() override { elapsed += Time::DeltaTime(); }
};

// One frame (Engine::Step) with N active behaviours updated, ten per object.
void BM_FrameLoop(benchmark::State& state)
{
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count / 10; ++i)
    {
        GameObject& object = GameObject::Create("Object");
        for (int j = 0; j < 10; ++j)
        {
            object.AddComponent<Ticker>();
        }
    }
    engine.Step(0.016f); // Start runs once
    for (auto _ : state)
    {
        engine.Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same with one object per behaviour, spread over memory.
void BM_FrameLoopOneObjectEach(benchmark::State& state)
{
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
    {
        GameObject::Create("Object").AddComponent<Ticker>();
    }
    engine.Step(0.016f);
    for (auto _ : state)
    {
        engine.Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameLoopOneObjectEach)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Frames in which behaviours are disabled and enabled again (holes in the update list, compaction).
void BM_FrameLoopWithToggles(benchmark::State& state)
{
    Engine engine;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 10000; ++i)
    {
        tickers.push_back(&GameObject::Create("Object").AddComponent<Ticker>());
    }
    engine.Step(0.016f);
    std::size_t next = 0;
    for (auto _ : state)
    {
        for (int k = 0; k < 10; ++k)
        {
            Ticker* t = tickers[(next++ * 7919) % tickers.size()];
            t->SetEnabled(!t->Enabled());
        }
        engine.Step(0.016f);
    }
}
BENCHMARK(BM_FrameLoopWithToggles)->Unit(benchmark::kMicrosecond);

} // namespace
