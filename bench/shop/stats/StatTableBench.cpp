#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "ui/shop/StatViewContainer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

namespace
{

using namespace Vantrel;

// The stat table of one skill at two levels over the shipped data, as the upgrade and deck screens build it.
// Target: under 50 µs a table.
void BM_StatTableOfOneSkillAtTwoLevels(benchmark::State& state)
{
    Platform::Engine engine;
    Engine::Data::DataManager::Instance().ConvertToData(
        *Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET));
    Engine::Data::LocalizationManager::Instance().ConvertToData(
        *Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET));
    // The combo skill's log line would flood the output.
    const auto previous = Platform::Debug::SetSink([](Platform::LogType, std::string_view) {});
    const auto skillId = static_cast<std::int32_t>(state.range(0));
    std::size_t rows = 0;
    for (auto _ : state)
    {
        const UI::StatViewContainer table(skillId, 1, 2);
        rows = table.UIDataList().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    Platform::Debug::SetSink(previous);
}
// A runner skill with two buffs, a combo skill with its follow-up, and a power-up's skill.
BENCHMARK(BM_StatTableOfOneSkillAtTwoLevels)->Arg(101)->Arg(301)->Arg(20002)->Unit(benchmark::kMicrosecond);

} // namespace
