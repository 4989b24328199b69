// Encoding and decoding a large level file: 10,000 tiles and 500 interactions (target: under 5 ms each).

#include "level/UserLevelSerializer.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/NrbfWriter.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Vantrel::Engine;
using namespace Vantrel::Engine::UserLevelEditor;

UserLevelData LargeLevel()
{
    UserLevelData level;
    level.Name = "Large";
    level.CreatorId = "bench";
    level.CreatorTag = "bench";
    // 100 x 100 tiles in chunks of 25 x 20.
    for (int cy = 0; cy < 5; ++cy)
    {
        for (int cx = 0; cx < 4; ++cx)
        {
            ChunkSave chunk{Grid(cx, cy), std::vector<TileSave>{}};
            for (int y = 0; y < 20; ++y)
            {
                for (int x = 0; x < 25; ++x)
                {
                    chunk.TileSaves->push_back(TileSave{(x + y) % 7, Grid(cx * 25 + x, cy * 20 + y),
                                                        static_cast<TileBlockType>(x % 5)});
                }
            }
            level.ChunkSaves->push_back(std::move(chunk));
        }
    }
    for (int i = 0; i < 100; ++i)
    {
        UserItemBoxSave box;
        box.Grid = Grid(i, 101);
        level.ItemBoxSaves->push_back(box);
        UserCheckPointSave check;
        check.Grid = Grid(i, 102);
        level.CheckPointSaves->push_back(check);
        UserMovingPlatformSave moving;
        moving.Grid = Grid(i, 103);
        moving.PathInfos = std::vector<Grid>{Grid(i, 103), Grid(i, 110)};
        level.MovingPlatformSaves->push_back(moving);
        UserWindmillSave windmill;
        windmill.Grid = Grid(i, 104);
        level.WindmillSaves->push_back(windmill);
        UserSpawnPointSave spawn;
        spawn.Grid = Grid(i, 105);
        level.SpawnPointSaves->push_back(spawn);
    }
    return level;
}

void EncodeLevel(benchmark::State& state)
{
    const UserLevelData level = LargeLevel();
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        auto encoded = UserLevelSerializer::Serialize(level);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(EncodeLevel)->Unit(benchmark::kMillisecond);

void DecodeLevel(benchmark::State& state)
{
    const auto bytes = UserLevelSerializer::Serialize(LargeLevel());
    for (auto _ : state)
    {
        auto level = UserLevelSerializer::DeserializeLevel(bytes);
        benchmark::DoNotOptimize(level);
    }
}
BENCHMARK(DecodeLevel)->Unit(benchmark::kMillisecond);

// The stream reader alone, without binding the objects to records.
void ReadStream(benchmark::State& state)
{
    const auto bytes = UserLevelSerializer::Serialize(LargeLevel());
    for (auto _ : state)
    {
        auto doc = Vantrel::Platform::Serial::NrbfReader().Read(bytes);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(ReadStream)->Unit(benchmark::kMillisecond);

} // namespace
