// The peak heap of reading streams built to cost far more memory than their size, against the stream's size:
// the reader's value budget must keep it under 20 times the size plus a fixed margin. The level of
// 10,000 tiles shows what a real file costs.

#include "AllocationMeter.h"
#include "BenchLevels.h"

#include "level/UserLevelSerializer.h"
#include "platform/serial/NrbfError.h"
#include "platform/serial/NrbfReader.h"
#include "tests/platform/serial/HostileStreams.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace
{

using Vantrel::Bench::AllocationMeter;
using Vantrel::Platform::Serial::NrbfError;
using Vantrel::Platform::Serial::NrbfReader;
using Vantrel::Platform::Serial::Testing::HostileStreams;

constexpr std::size_t kMargin = 8u << 20;

// Reads the stream once per iteration and reports the heap growth of the last one. The bytes exist
// before the loop, so their own memory is part of the starting count and not of the peak.
void MeasurePeak(benchmark::State& state, const std::vector<std::uint8_t>& bytes)
{
    std::size_t peak = 0;
    bool refused = false;
    for (auto _ : state)
    {
        AllocationMeter::Reset();
        // Taken right after Reset, when peak and current are equal, so the later subtraction
        // leaves only what the read added.
        const std::size_t before = AllocationMeter::Current();
        try
        {
            auto doc = NrbfReader().Read(bytes);
            benchmark::DoNotOptimize(doc);
        }
        catch (const NrbfError&)
        {
            // A refusal is a valid outcome here: the memory used up to the throw is still
            // measured.
            refused = true;
        }
        // The document is already freed at this point, but the peak does not fall with it.
        peak = AllocationMeter::Peak() - before;
    }
    const double size = static_cast<double>(bytes.size());
    state.counters["stream_MiB"] = size / (1 << 20);
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["peak_per_byte"] = static_cast<double>(peak) / size;
    state.counters["refused"] = refused ? 1 : 0;
    // For a stream of 4 MiB the limit is 20 x 4 + 8 = 88 MiB.
    state.counters["under_20x_plus_8MiB"] = static_cast<double>(peak) <= 20 * size + kMargin ? 1 : 0;
}

void BooleanMembers(benchmark::State& state)
{
    // The argument is in MiB: Arg(4) asks for 4 << 20 = 4,194,304 bytes.
    MeasurePeak(state, HostileStreams::BooleanMembers(static_cast<std::size_t>(state.range(0)) << 20));
}
BENCHMARK(BooleanMembers)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void TinyStrings(benchmark::State& state)
{
    MeasurePeak(state, HostileStreams::TinyStrings(static_cast<std::size_t>(state.range(0)) << 20));
}
BENCHMARK(TinyStrings)->Arg(4)->Unit(benchmark::kMillisecond);

void ClassLayouts(benchmark::State& state)
{
    MeasurePeak(state, HostileStreams::ClassLayouts(static_cast<std::size_t>(state.range(0)) << 20));
}
BENCHMARK(ClassLayouts)->Arg(4)->Unit(benchmark::kMillisecond);

void RealLevel(benchmark::State& state)
{
    // The serialized temporary lives until MeasurePeak returns, so passing it by reference is
    // enough.
    MeasurePeak(state, Vantrel::Engine::UserLevelEditor::UserLevelSerializer::Serialize(
                           Vantrel::Bench::BenchLevels::LargeLevel()));
}
BENCHMARK(RealLevel)->Unit(benchmark::kMillisecond);

} // namespace
