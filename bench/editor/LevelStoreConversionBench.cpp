// The level browser's store figure: an answer of 1,000 map entries converted into level records, the first
// entry of a key kept (target under 3 ms).
#include "definition/common.pb.h"
#include "ui/levels/LevelSlotDataMap.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

void BM_LevelStoreConvertsA1000LevelAnswer(benchmark::State& state)
{
    std::vector<commons::MapEntry> answer;
    for (int i = 0; i < 1000; ++i)
    {
        commons::MapEntry entry;
        // Creator ids repeat every 97 entries, so entries 0 and 97 both get creator-0, while tag
        // and map name differ for every entry.
        entry.set_creatorid("creator-" + std::to_string(i % 97));
        entry.set_creatortag("Runner#" + std::to_string(i));
        entry.set_mapname("Level " + std::to_string(i));
        entry.set_mapmode(i % 3 == 0 ? "TimeAttack" : "Main");
        entry.mutable_publishdata()->mutable_createddate()->set_seconds(1'600'000'000 + i);
        // Entries with an odd index get a publish time of zero, so the answer mixes both cases.
        entry.mutable_publishdata()->mutable_publisheddate()->set_seconds(i % 2 == 0 ? 1'700'000'000 : 0);
        answer.push_back(std::move(entry));
    }
    std::size_t records = 0;
    for (auto _ : state)
    {
        // A new map per iteration makes each conversion start from empty; its construction and
        // destruction are part of the measured time.
        Vantrel::UI::LevelSlotDataMap converted;
        for (const commons::MapEntry& entry : answer)
        {
            converted.Add(entry);
        }
        // Overwritten each time, so the counter reports the size after the last conversion.
        records = converted.Records().size();
        benchmark::DoNotOptimize(converted.Records().data());
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_LevelStoreConvertsA1000LevelAnswer)->Unit(benchmark::kMillisecond);

} // namespace
