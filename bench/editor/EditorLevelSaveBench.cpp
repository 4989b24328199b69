// The editor save's figures at 5,000 blocks and the interaction limit's 300 objects: the snapshot and its
// encoding into the level data and metadata streams (target under 10 ms), and both files written whole
// (target under 40 ms), without upload or thumbnail.
#include "editor/UserLevelEditorController.h"
#include "editor/save/ClearColorThumbnailRenderer.h"
#include "editor/save/EditorLevelIdentity.h"
#include "editor/save/EditorLevelSave.h"
#include "level/UserLevelSerializer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/editor/EditorTestBench.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Tests::Editor::EditorTestBench;

// 5,000 blocks in rows of 100 and 298 objects besides the spawn point and goal area.
void FillToTheLimits(EditorTestBench& bench)
{
    bench->StartNewLevel();
    for (int row = 0; row < 50; ++row)
    {
        bench->ConfirmTilePlacement({-50, row - 30}, {49, row - 30});
    }
    for (int i = 0; i < 298; ++i)
    {
        bench->CreateInteractionPlacement(InteractionType::BoxObstacle,
                                          {(i % 30) * 2 - 30, (i / 30) * 2 + 30});
    }
}

void BM_EditorSaveSnapshotAndEncoding(benchmark::State& state)
{
    EditorTestBench bench(100000, {200, 100});
    FillToTheLimits(bench);
    for (auto _ : state)
    {
        const UserLevelData record = bench->GetUserLevelDataSaved(bench->GetMapCenter());
        benchmark::DoNotOptimize(UserLevelSerializer::Serialize(record));
        benchmark::DoNotOptimize(UserLevelSerializer::Serialize(record.GetMetaData()));
    }
    state.counters["blocks"] = static_cast<double>(bench->GetTotalBlockCount());
    state.counters["objects"] = static_cast<double>(bench->Registries().Interactions.size());
}
BENCHMARK(BM_EditorSaveSnapshotAndEncoding)->Unit(benchmark::kMillisecond);

void BM_EditorSaveWritesBothFiles(benchmark::State& state)
{
    Vantrel::Platform::Engine engine;
    const auto folder =
        std::filesystem::temp_directory_path() / ("vantrel-save-bench-" + std::to_string(getpid()));
    Vantrel::Platform::Application::SetPersistentDataPath(folder.string());
    Vantrel::Platform::PlayerPrefs::SetString(EditorLevelIdentity::kMapNameKey, "Limits");
    Vantrel::Platform::PlayerPrefs::SetString(EditorLevelIdentity::kCreatorIdKey, "bench");
    EditorTestBench bench(100000, {200, 100});
    FillToTheLimits(bench);
    ClearColorThumbnailRenderer renderer;
    EditorLevelSave save(*bench, renderer);
    const UserLevelData record = bench->GetUserLevelDataSaved(bench->GetMapCenter());
    for (auto _ : state)
    {
        // Without upload the writer does all of its work before it returns.
        Vantrel::Platform::Task<void> written = save.WriteLevelData(record, false);
        if (!written.IsCompleted() || written.IsFaulted())
        {
            state.SkipWithError("the level files were not written");
            break;
        }
    }
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(folder / "maps" / "bench" / "Limits.km"));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EditorSaveWritesBothFiles)->Unit(benchmark::kMillisecond);

} // namespace
