// Encoding and decoding a large level file: 10,000 tiles and 500 interactions (target: under 5 ms each).

#include "BenchLevels.h"

#include "level/UserLevelSerializer.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/NrbfWriter.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Vantrel::Engine;
using namespace Vantrel::Engine::UserLevelEditor;

void EncodeLevel(benchmark::State& state)
{
    // Built before the loop, so the time covers the encoding and not the making of the level.
    const UserLevelData level = Vantrel::Bench::BenchLevels::LargeLevel();
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        auto encoded = UserLevelSerializer::Serialize(level);
        // Keeps the size past the loop, where the encoded buffer no longer exists.
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(EncodeLevel)->Unit(benchmark::kMillisecond);

void DecodeLevel(benchmark::State& state)
{
    const auto bytes = UserLevelSerializer::Serialize(Vantrel::Bench::BenchLevels::LargeLevel());
    for (auto _ : state)
    {
        // The decoded level is destroyed at the end of each iteration, so the reported time
        // includes freeing its records.
        auto level = UserLevelSerializer::DeserializeLevel(bytes);
        benchmark::DoNotOptimize(level);
    }
}
BENCHMARK(DecodeLevel)->Unit(benchmark::kMillisecond);

// The stream reader alone, without binding the objects to records.
void ReadStream(benchmark::State& state)
{
    // The same bytes as in DecodeLevel, so the two times can be set side by side.
    const auto bytes = UserLevelSerializer::Serialize(Vantrel::Bench::BenchLevels::LargeLevel());
    for (auto _ : state)
    {
        auto doc = Vantrel::Platform::Serial::NrbfReader().Read(bytes);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(ReadStream)->Unit(benchmark::kMillisecond);

} // namespace
