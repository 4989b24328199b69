// The race HUD of a client in the real match on the largest official level (a dedicated server, one client
// and three racing bots over the loopback, 50 ms and 5 % loss), made as the level scene makes it, in the
// client's running phase.
//
//   BM_BarReorder       the strip's reorder by lives: ordering its four markers and starting their moves,
//   from
//                       markers put out of place before each run (target under 10 us).
//   BM_HudClientFrame   a client frame with the HUD shown, less the same frame with the HUD's objects
//                       switched off, over alternating pairs of frames (target under 0.2 ms); also the heap
//                       allocations the HUD adds to a frame once warm (target none). The objects a widget
//                       has hidden itself (a timer the mode has no use for, the restart button outside time
//                       attack) stay hidden.

#include "AllocationCounter.h"
#include "LevelHud.h"
#include "RacingMatch.h"

#include "platform/engine/GameObject.h"
#include "ui/hud/RacePositionUI.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace
{

using Vantrel::Bench::RacingMatch;
using Seconds = std::chrono::duration<double>;
namespace Engine = Vantrel::Engine;
namespace Platform = Vantrel::Platform;

constexpr int kWarmUpFrames = 60;

// How many warnings or errors the match logged, and the first, so a figure taken from a faulty match shows
// as such.
void ReportProblems(RacingMatch& race, benchmark::State& state)
{
    const auto& problems = race.Match().Problems();
    state.counters["problems"] = static_cast<double>(problems.size());
    if (!problems.empty())
    {
        state.SetLabel("first problem: " + problems.front());
    }
}

Vantrel::UI::RacePositionUI& Strip(const std::vector<Platform::GameObject*>& hud)
{
    for (Platform::GameObject* object : hud)
    {
        if (auto* strip = object->GetComponentInChildren<Vantrel::UI::RacePositionUI>(true))
        {
            return *strip;
        }
    }
    throw std::runtime_error("the HUD has no race-position strip");
}

void BM_BarReorder(benchmark::State& state)
{
    RacingMatch race(1, 3);
    race.Open();
    const std::vector<Platform::GameObject*> hud = Vantrel::Bench::LevelHud::Load(race);
    race.Race();
    race.Match().Step(kWarmUpFrames);
    Vantrel::UI::RacePositionUI& strip = Strip(hud);
    int moving = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        race.Match().RequireWithin(
            "the markers stop", [&] { return !strip.IsPlayingSwapAnimation(); }, 600);
        // Every marker one place to the right of where the order puts it, so each has to move.
        for (std::size_t i = 0; i < strip.Markers().size(); ++i)
        {
            if (auto* marker = strip.Markers()[i].Get();
                marker != nullptr && marker->RectTransform() != nullptr)
            {
                marker->RectTransform()->SetAnchoredPosition(strip.Places().back() +
                                                             Platform::Vector2(200.0f, 0.0f));
            }
        }
        state.ResumeTiming();
        strip.UpdateOrderByLife();
        state.PauseTiming();
        moving += strip.IsPlayingSwapAnimation() ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["runs_that_moved"] = moving;
    ReportProblems(race, state);
}
BENCHMARK(BM_BarReorder)->Unit(benchmark::kMicrosecond);

void BM_HudClientFrame(benchmark::State& state)
{
    RacingMatch race(1, 3);
    race.Open();
    const std::vector<Platform::GameObject*> hud = Vantrel::Bench::LevelHud::Load(race);
    race.Race();
    race.Match().Step(kWarmUpFrames);
    std::vector<Platform::GameObject*> shown;
    for (Platform::GameObject* object : hud)
    {
        if (object->ActiveSelf())
        {
            shown.push_back(object);
        }
    }
    Seconds with{};
    Seconds without{};
    double allocationsWith = 0;
    double allocationsWithout = 0;
    int pairs = 0;
    // Two frames a side: the match's own work (its network sends among it) runs on a cycle of two frames.
    const auto frame = [&race](double& allocations)
    {
        const std::size_t before = Vantrel::Bench::AllocationCounter::Count();
        const auto start = std::chrono::steady_clock::now();
        race.Match().Step(2);
        const Seconds took(std::chrono::steady_clock::now() - start);
        allocations += static_cast<double>(Vantrel::Bench::AllocationCounter::Count() - before);
        return took;
    };
    for (auto _ : state)
    {
        with += frame(allocationsWith);
        state.PauseTiming();
        for (Platform::GameObject* object : shown)
        {
            object->SetActive(false);
        }
        state.ResumeTiming();
        without += frame(allocationsWithout);
        state.PauseTiming();
        for (Platform::GameObject* object : shown)
        {
            object->SetActive(true);
        }
        state.ResumeTiming();
        ++pairs;
    }
    if (pairs > 0)
    {
        state.counters["hud_us"] = (with - without).count() * 1e6 / (2 * pairs);
        state.counters["frame_with_hud_us"] = with.count() * 1e6 / (2 * pairs);
        state.counters["hud_allocations_per_frame"] = (allocationsWith - allocationsWithout) / (2 * pairs);
    }
    ReportProblems(race, state);
}
BENCHMARK(BM_HudClientFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
