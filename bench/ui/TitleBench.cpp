// Opening the title screen, headless: the shipped title instantiated under a scene's screen manager, loaded
// and registered as the title scene does, through its first frame (its creation, its start and the
// canvases' layout pass). Target: under 2 ms.

#include "ShippedScreenScene.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "ui/title/TitleUI.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

using namespace Vantrel;

void BM_OpenTitle(benchmark::State& state)
{
    Benchmarks::ShippedScreenScene scene(VANTREL_CONTENT_DIR);
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        Platform::GameObject& title = scene.Load("ui/title/TitleUI", Core::UILayerType::Bottom);
        scene.engine.Step(0.016f);
        Platform::Canvas::ForceUpdateCanvases();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Gone again before the next opening, as when the scene leaves.
        scene.Screens().ClearUI();
        Platform::Object::Destroy(title);
        scene.engine.Step(0.016f);
    }
}
BENCHMARK(BM_OpenTitle)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
