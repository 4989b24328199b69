// Opening the common notice, headless: from AnnouncementUI::Open to the notice's laid-out frame (the
// screen manager's opening, the text written, the canvases' layout pass), with the shipped prefab under a
// scene's screen manager. Target: under 0.5 ms.

#include "ShippedScreenScene.h"
#include "framework/ui/UIManager.h"
#include "platform/ui/Canvas.h"
#include "ui/AnnouncementUI.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace
{

using namespace Vantrel;

void BM_OpenNotice(benchmark::State& state)
{
    Benchmarks::ShippedScreenScene scene(VANTREL_CONTENT_DIR);
    scene.Load("ui/AnnouncementUI", Core::UILayerType::Top);
    scene.engine.Step(0.016f);
    int opening = 0;
    for (auto _ : state)
    {
        const std::string message = "The server did not answer (" + std::to_string(++opening) + ")";
        const auto start = std::chrono::steady_clock::now();
        UI::AnnouncementUI::Open(message).Forget();
        Platform::Canvas::ForceUpdateCanvases();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Closed again, and a frame on, so that the openings' waits end as they would.
        scene.Screens().CloseUI<UI::AnnouncementUI>();
        scene.engine.Step(0.016f);
    }
}
BENCHMARK(BM_OpenNotice)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
