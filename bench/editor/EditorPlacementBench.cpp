// The editor's placement figures: a 100 x 50 block drag into an empty level (target under 60 ms), a one-cell
// tap beside 5,000 blocks with its repaint (under 0.2 ms, no registry copied), and a hover frame of the
// object tool among the interaction limit's 300 objects (under 50 us, no allocation); the level's engine
// objects brought up to 5,000 blocks and 298 objects on a frame without an edit (no allocation) and after a
// one-cell tap.
#include "editor/UserLevelEditorController.h"
#include "editor/view/EditorLevelView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "tests/support/editor/EditorTestBench.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{

// Counts calls into the replaced operator new across the whole program. Callers take a reading
// before and after the code of interest and use the difference, so the absolute value, which
// includes start-up and the benchmark library, does not matter. It is atomic because any thread
// may allocate.
std::atomic<long long> allocations{0};

} // namespace

// Every allocation of the program is counted, so the hover frame can show it allocates nothing.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// The standard array and nothrow forms forward here by default, so they are counted too. Memory
// taken directly with malloc, or through the over-aligned forms of new, is not.
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would end in bad_alloc below, while new must give a valid
    // pointer for size zero; hence one byte is requested.
    if (void* p = std::malloc(size == 0 ? 1 : size))
    {
        return p;
    }
    throw std::bad_alloc();
}

// Must release with free, because the operator new above takes its memory from malloc.
void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Tests::Editor::EditorTestBench;

void BM_EditorDragOf5000Blocks(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Building the bench is kept out of the figure, so only the drag and the count after it
        // are timed.
        state.PauseTiming();
        EditorTestBench bench(100000, {200, 100});
        state.ResumeTiming();
        bench->ConfirmBlockPlacement(TileType::Block, {0, 0}, {99, 49});
        benchmark::DoNotOptimize(bench->GetTotalBlockCount());
        state.PauseTiming();
        // Releases the controller while the timer is stopped; left to the end of the scope, this
        // would run after ResumeTiming and be measured.
        bench.Controller.reset();
        state.ResumeTiming();
    }
    state.counters["blocks"] = 5000;
}
BENCHMARK(BM_EditorDragOf5000Blocks)->Unit(benchmark::kMillisecond);

void BM_EditorTapBeside5000Blocks(benchmark::State& state)
{
    EditorTestBench bench(100000, {200, 100});
    bench->ConfirmBlockPlacement(TileType::Block, {0, 0}, {99, 49});
    int row = 0;
    for (auto _ : state)
    {
        // Column 100 touches the filled columns 0 to 99, so each tap lands directly beside an
        // existing block.
        const Vantrel::Platform::Vector2Int cell{100, row};
        bench->ConfirmBlockPlacement(TileType::Block, cell, cell);
        state.PauseTiming();
        // Takes the tapped block away again, so each iteration starts from the same 5,000 blocks.
        bench->ClearBlockInfoOnCell(cell);
        row = (row + 1) % 50;
        state.ResumeTiming();
    }
    state.counters["blocks"] = 5000;
}
BENCHMARK(BM_EditorTapBeside5000Blocks)->Unit(benchmark::kMicrosecond);

void BM_EditorHoverAmongTheObjectLimit(benchmark::State& state)
{
    EditorTestBench bench(100000, {200, 100});
    bench->StartNewLevel();
    for (int i = 0; i < 298; ++i)
    {
        // Objects stand two cells apart in rows of 30: i = 0 gives (-30, 2), i = 29 gives (28, 2)
        // and the last, i = 297, gives (24, 20).
        bench->CreateInteractionPlacement(InteractionType::BoxObstacle,
                                          {(i % 30) * 2 - 30, (i / 30) * 2 + 2});
    }
    bench->SetEditorMode(UserLevelEditorMode::Interaction);
    PointerFrame frame;
    frame.MousePosition = {400.0f, 500.0f, 0.0f};
    bench->Update(1.0f / 60.0f, frame); // the first frame sizes the dispatch list
    long long allocated = 0;
    for (auto _ : state)
    {
        // The pointer sweeps right in steps of 7 from 400 to 904, the first value above 900, then
        // returns to 400, so successive frames differ in position.
        frame.MousePosition.x = frame.MousePosition.x > 900.0f ? 400.0f : frame.MousePosition.x + 7.0f;
        const long long before = allocations.load(std::memory_order_relaxed);
        bench->Update(1.0f / 60.0f, frame);
        allocated += allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(bench->CursorPlacement());
    }
    state.counters["objects"] = static_cast<double>(bench->Registries().Interactions.size());
    // kAvgIterations divides the sum by the iteration count, so even one allocation in a single
    // frame shows as a value above zero.
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EditorHoverAmongTheObjectLimit)->Unit(benchmark::kMicrosecond);

// 5,000 blocks and 298 objects in the Meadow theme, every template a plain object, their instances made.
struct ViewBench
{
    // Members are built in this order and destroyed in reverse: the engine exists before the
    // objects created after it and outlives them, and Parent must precede View, which is
    // constructed from it.
    Vantrel::Platform::Engine Engine;
    EditorTestBench Bench{100000, {200, 100}};
    Vantrel::Platform::GameObject& Parent = Vantrel::Platform::GameObject::Create("Editor");
    EditorLevelView View{Parent};

    ViewBench()
    {
        for (const char* address :
             {"Theme/Meadow/TileBlock", "Theme/Meadow/TileGrass", "Theme/Meadow/TileStone",
              "editor/kinds/BoxObstacle", "editor/kinds/SpawnPoint", "editor/kinds/GoalArea"})
        {
            Vantrel::Platform::PrefabRegistry::Register(
                address,
                [address]() -> Vantrel::Platform::GameObject&
                { return Vantrel::Platform::GameObject::Create(address); });
        }
        Bench->StartNewLevel();
        Bench->ConfirmBlockPlacement(TileType::Block, {0, 0}, {99, 49});
        for (int i = 0; i < 298; ++i)
        {
            // Rows 60 to 78 keep the objects clear of the blocks, which fill rows 0 to 49.
            Bench->CreateInteractionPlacement(InteractionType::BoxObstacle,
                                              {(i % 30) * 2 - 30, (i / 30) * 2 + 60});
        }
        // The first sync does the bulk of the work here, so the benchmarks measure only later
        // ones.
        Sync();
    }

    void Sync() { View.Sync(Bench->Registries(), *Bench->Theme(), Bench->GridGeometry()); }
};

void BM_EditorViewFrameWithoutEdit(benchmark::State& state)
{
    ViewBench bench;
    long long allocated = 0;
    for (auto _ : state)
    {
        const long long before = allocations.load(std::memory_order_relaxed);
        bench.Sync();
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["pieces"] = static_cast<double>(bench.Bench->GetTotalBlockCount());
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EditorViewFrameWithoutEdit)->Unit(benchmark::kMicrosecond);

void BM_EditorViewFrameAfterATap(benchmark::State& state)
{
    ViewBench bench;
    int row = 0;
    for (auto _ : state)
    {
        const Vantrel::Platform::Vector2Int cell{100, row};
        bench.Bench->ConfirmBlockPlacement(TileType::Block, cell, cell);
        bench.Sync();
        state.PauseTiming();
        bench.Bench->ClearBlockInfoOnCell(cell);
        // Brings the view up to date with the removal while paused; otherwise the next timed sync
        // would have to handle it together with the new tap.
        bench.Sync();
        bench.Engine.Step(1.0f / 60.0f); // the replaced instances go
        row = (row + 1) % 50;
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(bench.Bench->GetTotalBlockCount());
}
BENCHMARK(BM_EditorViewFrameAfterATap)->Unit(benchmark::kMicrosecond);

} // namespace
