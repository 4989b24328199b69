// The edit history's figures in a level of 5,000 blocks: a one-cell tap through the tile tool with its
// record, each undo and redo among 1,000 mixed edits (target under 1 ms each, all undone under 300 ms), and
// the heap the records of 1,000 one-cell edits hold (target under 4 MB).
#include "editor/UserLevelEditorController.h"
#include "tests/support/editor/EditorTestBench.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Platform::Vector2Int;
using Vantrel::Platform::Vector3;
using Vantrel::Tests::Editor::EditorTestBench;
using HistoryClock = std::chrono::steady_clock;

// A level of 100 x 50 blocks from (0, 0), in a map wide enough for edits beside it.
struct BlockLevel
{
    EditorTestBench Bench{100000, {150, 100}};

    BlockLevel() { Bench->ConfirmBlockPlacement(TileType::Block, {0, 0}, {99, 49}); }
    Vector3 ScreenOf(Vector2Int cell)
    {
        return Bench->Camera().WorldToScreen(Bench->GridGeometry().GetCellCenter(cell));
    }
    // A press on one cell, a drag to another and the release there, through the current tool.
    void Gesture(Vector2Int from, Vector2Int to)
    {
        const Vector3 start = ScreenOf(from);
        const Vector3 end = ScreenOf(to);
        Bench->HandleInputControl(UserEditorInputMode::TouchOn, start);
        Bench->HandleInputControl(UserEditorInputMode::OnDrag, end);
        Bench->HandleInputControl(UserEditorInputMode::TouchOff, end);
    }
    void OneCellTap(int i)
    {
        Bench->SetEditorMode(UserLevelEditorMode::Tile);
        Bench->SetTileType(i % 2 == 0 ? TileType::Wire : TileType::Block);
        const Vector2Int cell{1 + (i * 7) % 98, 1 + (i / 98) % 48};
        Gesture(cell, cell);
    }
    // Edit i of a mix: a one-cell wire tap into the blocks, a one-cell erase, a three-cell drag above the
    // blocks and a box placed into them.
    void MixedEdit(int i)
    {
        const Vector2Int inside{1 + (i * 13) % 98, 1 + (i * 7) % 48};
        switch (i % 4)
        {
        case 0:
            Bench->SetEditorMode(UserLevelEditorMode::Tile);
            Bench->SetTileType(TileType::Wire);
            Gesture(inside, inside);
            break;
        case 1:
            Bench->SetEditorMode(UserLevelEditorMode::Eraser);
            Gesture(inside, inside);
            break;
        case 2:
        {
            Bench->SetEditorMode(UserLevelEditorMode::Tile);
            Bench->SetTileType(TileType::Block);
            const Vector2Int above{(i * 3) % 95, 52 + (i / 32) % 20};
            Gesture(above, above + Vector2Int{2, 0});
            break;
        }
        default:
            Bench->SetEditorMode(UserLevelEditorMode::Interaction);
            Bench->SetInteractionType(InteractionType::BoxObstacle);
            Gesture(inside, inside);
            break;
        }
    }
};

double Microseconds(HistoryClock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

void BM_EditorRecordedTapBeside5000Blocks(benchmark::State& state)
{
    BlockLevel level;
    int i = 0;
    for (auto _ : state)
    {
        level.OneCellTap(i++);
    }
}
BENCHMARK(BM_EditorRecordedTapBeside5000Blocks)->Unit(benchmark::kMicrosecond);

void BM_EditorUndoRedoOf1000MixedEdits(benchmark::State& state)
{
    BlockLevel level;
    for (int i = 0; i < 1000; ++i)
    {
        level.MixedEdit(i);
    }
    double slowestUndo = 0.0;
    double slowestRedo = 0.0;
    double allUndone = 0.0;
    for (auto _ : state)
    {
        const auto start = HistoryClock::now();
        for (int i = 0; i < 1000; ++i)
        {
            const auto before = HistoryClock::now();
            level.Bench->Undo();
            slowestUndo = std::max(slowestUndo, Microseconds(HistoryClock::now() - before));
        }
        allUndone = std::max(allUndone, Microseconds(HistoryClock::now() - start) / 1000.0);
        for (int i = 0; i < 1000; ++i)
        {
            const auto before = HistoryClock::now();
            level.Bench->Redo();
            slowestRedo = std::max(slowestRedo, Microseconds(HistoryClock::now() - before));
        }
    }
    state.counters["slowest_undo_us"] = slowestUndo;
    state.counters["slowest_redo_us"] = slowestRedo;
    state.counters["all_undone_ms"] = allUndone;
}
BENCHMARK(BM_EditorUndoRedoOf1000MixedEdits)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EditorRecordsOf1000OneCellEdits(benchmark::State& state)
{
    double megabytes = 0.0;
    for (auto _ : state)
    {
        BlockLevel level;
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 1000; ++i)
        {
            level.OneCellTap(i);
        }
        megabytes = static_cast<double>(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(level.Bench->History().UndoRecords().size());
    }
    state.counters["heap_MB"] = megabytes;
}
BENCHMARK(BM_EditorRecordsOf1000OneCellEdits)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
