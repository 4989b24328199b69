// The top bar's move animation on its own: the shipped TopBarUI prefab in an engine that holds nothing else,
// its four markers shown, so the match's frame adds none of its noise.
//
//   BM_BarMoveFrame  one frame of the four markers moving along the arc to their new places: the engine's
//                    frame while the moves run, less the same engine's frame without them, the idle frame's
//                    median taken before (target under 2 us); also the heap allocations of a moving frame
//                    beyond the idle frame's.

#include "AllocationCounter.h"

#include "tests/support/match/MatchContent.h"

#include "platform/content/ContentKey.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "ui/hud/RacePositionPlayerUI.h"
#include "ui/hud/RacePositionUI.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace
{

namespace Platform = Vantrel::Platform;
using Vantrel::UI::RacePositionUI;
using Seconds = std::chrono::duration<double>;

constexpr float kBarFrameSeconds = 1.0f / 60.0f;
constexpr int kIdleFrames = 2000;

void BM_BarMoveFrame(benchmark::State& state)
{
    Platform::Engine engine;
    Platform::Net::NetworkPrefabTable templates;
    Vantrel::Engine::Testing::MatchContent content(VANTREL_CONTENT_DIR, templates);
    auto handle = content.System().InstantiateAsync(Platform::Content::ContentKey("ui/hud/TopBarUI"));
    Platform::GameObject* bar = handle.WaitForCompletion().Get();
    RacePositionUI* found = bar != nullptr ? bar->GetComponentInChildren<RacePositionUI>(true) : nullptr;
    if (found == nullptr)
    {
        throw std::runtime_error("the top bar prefab has no race-position strip");
    }
    RacePositionUI& strip = *found;
    engine.Step(kBarFrameSeconds);
    engine.Step(kBarFrameSeconds);
    std::vector<Vantrel::UI::RacePositionPlayerUI*> markers;
    for (const auto& marker : strip.Markers())
    {
        if (marker.Get() != nullptr)
        {
            marker.Get()->gameObject().SetActive(true);
            markers.push_back(marker.Get());
        }
    }
    const std::vector<Platform::Vector2> places = strip.Places();
    if (markers.size() != 4 || places.size() < markers.size())
    {
        throw std::runtime_error("the strip does not hold four markers with their places");
    }

    const auto frame = [&engine](std::size_t& allocations)
    {
        const std::size_t before = Vantrel::Bench::AllocationCounter::Count();
        const auto start = std::chrono::steady_clock::now();
        engine.Step(kBarFrameSeconds);
        const Seconds took(std::chrono::steady_clock::now() - start);
        allocations += Vantrel::Bench::AllocationCounter::Count() - before;
        return took.count();
    };
    std::size_t idleAllocations = 0;
    std::vector<double> idle;
    for (int i = 0; i < kIdleFrames; ++i)
    {
        idle.push_back(frame(idleAllocations));
    }
    std::nth_element(idle.begin(), idle.begin() + kIdleFrames / 2, idle.end());
    const double idleMedian = idle[kIdleFrames / 2];
    const double idleAllocationsPerFrame = static_cast<double>(idleAllocations) / kIdleFrames;

    // Every marker moves one place on (the last to the first), as a reorder by lives moves them.
    int shift = 0;
    const auto startMoves = [&]
    {
        ++shift;
        for (std::size_t i = 0; i < markers.size(); ++i)
        {
            const std::size_t place = (i + static_cast<std::size_t>(shift)) % markers.size();
            strip.MoveAnimation(*markers[i], places[place], static_cast<int>(place), strip.MoveHeight(),
                                strip.MoveTime());
        }
    };
    std::size_t movingAllocations = 0;
    double moving = 0.0;
    long frames = 0;
    for (auto _ : state)
    {
        if (!strip.IsPlayingSwapAnimation())
        {
            startMoves();
        }
        const double took = frame(movingAllocations);
        moving += took;
        ++frames;
        state.SetIterationTime(std::max(0.0, took - idleMedian));
    }
    if (frames > 0)
    {
        state.counters["bar_move_us"] = (moving / frames - idleMedian) * 1e6;
        state.counters["idle_frame_us"] = idleMedian * 1e6;
        state.counters["extra_allocations_per_frame"] =
            static_cast<double>(movingAllocations) / frames - idleAllocationsPerFrame;
        state.counters["moves_started"] = shift;
    }
}
BENCHMARK(BM_BarMoveFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(3000);

} // namespace
