// The level decoder against simdjson reading the same level's content as compact JSON into the same records,
// and against one pass over the level file's bytes, measured side by side in each iteration; the counters
// give the ratios (our time over theirs) and the decoder's peak heap over the file's size.

#include "AllocationMeter.h"
#include "BenchLevels.h"
#include "LevelJson.h"

#include "level/UserLevelSerializer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

namespace
{

using Clock = std::chrono::steady_clock;
using Vantrel::Bench::AllocationMeter;
using Vantrel::Bench::BenchLevels;
using Vantrel::Bench::LevelJson;
using Vantrel::Engine::UserLevelEditor::UserLevelSerializer;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Times three pieces of work with its own clock readings, because the time the benchmark library
// reports covers the whole iteration, all three together. The results are therefore in the
// counters.
void LevelDecodeAgainstSimdjson(benchmark::State& state)
{
    const auto level = BenchLevels::LargeLevel();
    const std::vector<std::uint8_t> file = UserLevelSerializer::Serialize(level);
    const simdjson::padded_string json(LevelJson::Write(level));
    simdjson::ondemand::parser parser;
    {
        // Both decoders must give back the original level before anything is timed, since a ratio
        // between unequal results would mean nothing. This run also lets the parser grow its
        // buffers, which it then reuses in the loop.
        LevelJson::Level bound;
        if (!LevelJson::Read(parser, json, bound) || !(bound == level))
        {
            state.SkipWithError("the JSON binding does not give the same level");
            return;
        }
        if (!(*UserLevelSerializer::DeserializeLevel(file) == level))
        {
            state.SkipWithError("the level file does not give the same level");
            return;
        }
    }

    double ours = 0;
    double theirs = 0;
    double pass = 0;
    std::size_t peak = 0;
    for (auto _ : state)
    {
        AllocationMeter::Reset();
        const std::size_t before = AllocationMeter::Current();
        const auto t0 = Clock::now();
        auto decoded = UserLevelSerializer::DeserializeLevel(file);
        const auto t1 = Clock::now();
        // Read before the JSON is bound, so that only our decoder's allocations count; the largest
        // growth of all iterations is kept.
        peak = std::max(peak, AllocationMeter::Peak() - before);
        benchmark::DoNotOptimize(decoded);
        // Frees our level between the two timed spans, so its release is charged to neither side.
        decoded.reset();

        const auto t2 = Clock::now();
        LevelJson::Level bound;
        LevelJson::Read(parser, json, bound);
        const auto t3 = Clock::now();
        benchmark::DoNotOptimize(bound);

        const auto t4 = Clock::now();
        // Summing the bytes touches each of them once, which gives a floor to compare a decoder
        // with.
        const std::uint64_t sum = std::accumulate(file.begin(), file.end(), std::uint64_t{0});
        const auto t5 = Clock::now();
        benchmark::DoNotOptimize(sum);

        ours += Seconds(t0, t1);
        theirs += Seconds(t2, t3);
        pass += Seconds(t4, t5);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["simdjson_ms"] = theirs / n * 1e3;
    state.counters["pass_ms"] = pass / n * 1e3;
    // Bytes over mean seconds, in units of 10^6: 2,000,000 bytes at a mean of 4 ms give 500. The
    // simdjson figure uses the JSON's own size, so the two rates rest on different byte counts.
    state.counters["ours_MBps"] = static_cast<double>(file.size()) / (ours / n) / 1e6;
    state.counters["simdjson_MBps"] = static_cast<double>(json.size()) / (theirs / n) / 1e6;
    state.counters["ours_over_simdjson"] = ours / theirs;
    state.counters["ours_over_pass"] = ours / pass;
    state.counters["peak_over_file"] = static_cast<double>(peak) / static_cast<double>(file.size());
    state.counters["file_KiB"] = static_cast<double>(file.size()) / 1024;
    state.counters["json_KiB"] = static_cast<double>(json.size()) / 1024;
}
BENCHMARK(LevelDecodeAgainstSimdjson)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
