/*
 * Measures the event bus in two ways: delivering one event to a varying number of listeners, and a
 * register and unregister pair beside 50 standing listeners. Trigger fills the shared event and
 * raises it, and the listeners add its values to their own totals.
 */
#include "platform/toolkit/BusEvent.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace Vantrel::Platform;

namespace
{

struct BenchEvent : BusEvent<BenchEvent>
{
    enum class E : std::int32_t
    {
        Tick = 0,
    };
    E Event = E::Tick;
    int Value = 0;
    float Amount = 0.0f;

    static void Trigger(int value, float amount)
    {
        // Raise takes no arguments, so the payload must be in the shared instance first. Both
        // fields are overwritten, leaving nothing from the previous trigger.
        BenchEvent& e = Instance();
        e.Value = value;
        e.Amount = amount;
        Raise();
    }
};

class Counter : public EventListener<BenchEvent>
{
public:
    void OnEvent(const BenchEvent& e) override { sum += e.Value; }
    // 64 bits wide because the delivered values count up: 1 + 2 + ... + 65536 already exceeds a
    // signed 32-bit integer.
    std::int64_t sum = 0;
};

// A second listener kind, so that the delivery loop makes real virtual calls as with the game's many
// listener classes.
class Scaler : public Counter
{
public:
    void OnEvent(const BenchEvent& e) override { total += e.Amount * 0.5f; }
    float total = 0.0f;
};

// Time per listener of one delivery to state.range(0) listeners.
void BM_EventBusDelivery(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    // Held by pointer, so the listeners registered by reference keep their addresses when the
    // vector grows.
    std::vector<std::unique_ptr<Counter>> listeners;
    for (std::size_t i = 0; i < count; ++i)
    {
        // Even positions are Counter and odd ones Scaler, so the front listener is a Counter even
        // with a single listener.
        if (i % 2 == 0)
            listeners.push_back(std::make_unique<Counter>());
        else
            listeners.push_back(std::make_unique<Scaler>());
        EventBus::Register<BenchEvent>(*listeners.back());
    }
    int value = 0;
    for (auto _ : state)
    {
        BenchEvent::Trigger(++value, 1.0f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    // An inverted rate is elapsed seconds divided by deliveries: 1000 iterations to 100 listeners
    // in 1 ms give 1e-8 s, or 10 ns each.
    state.counters["ns_per_listener"] =
        benchmark::Counter(static_cast<double>(state.iterations() * static_cast<std::int64_t>(count)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(listeners.front()->sum);
}
BENCHMARK(BM_EventBusDelivery)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

// Subscribe and unsubscribe, as components do on enable and disable.
void BM_EventBusSubscribeUnsubscribe(benchmark::State& state)
{
    std::vector<std::unique_ptr<Counter>> others;
    for (int i = 0; i < 50; ++i)
    {
        others.push_back(std::make_unique<Counter>());
        EventBus::Register<BenchEvent>(*others.back());
    }
    Counter listener;
    for (auto _ : state)
    {
        // The pair leaves the bus as it found it, so every iteration starts with the same 50
        // listeners.
        EventBus::Register<BenchEvent>(listener);
        EventBus::Unregister<BenchEvent>(listener);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventBusSubscribeUnsubscribe);

} // namespace
