// What the race HUD adds to a drawn frame: the client's HUD in the real match on the largest official level
// (a dedicated server, one client and three racing bots over the loopback), drawn with the world by the GL
// renderer in a 1280 x 720 window, in the client's running phase.
//
//   BM_HudDrawnFrame   the GL renderer's frame (drawn and finished) with the HUD shown, less the same frame
//                      with the HUD's objects switched off, over alternating frames (target: under 1.5 ms
//                      under Xvfb with software GL). The match steps between the drawn frames, untimed.
//
// Needs a display: run it as `xvfb-run -a -s "-screen 0 1280x720x24" bench_hud`; without one it reports an
// error.

#include "LevelHud.h"
#include "RacingMatch.h"

#include "platform/engine/GameObject.h"
#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using Vantrel::Bench::RacingMatch;
using Seconds = std::chrono::duration<double>;
namespace Platform = Vantrel::Platform;

constexpr int kWarmUpFrames = 60;

void BM_HudDrawnFrame(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
    {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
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
    Platform::WindowOptions options;
    options.Width = 1280;
    options.Height = 720;
    options.Hidden = true;
    options.VSync = false;
    std::string error;
    auto window = Platform::Window::Open(options, error);
    auto renderer = window ? Platform::GlRenderer::Create(*window, error) : nullptr;
    if (!renderer)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto drawn = [&]
    {
        race.Match().Step(1);
        const auto start = std::chrono::steady_clock::now();
        renderer->Render();
        window->Gl().Finish();
        const Seconds took(std::chrono::steady_clock::now() - start);
        window->Present();
        return took;
    };
    const auto showHud = [&shown](bool on)
    {
        for (Platform::GameObject* object : shown)
        {
            object->SetActive(on);
        }
    };
    // Warm: buffers, programs, the glyphs of the texts.
    drawn();
    showHud(false);
    drawn();
    showHud(true);
    Seconds with{};
    Seconds without{};
    int pairs = 0;
    for (auto _ : state)
    {
        with += drawn();
        state.PauseTiming();
        showHud(false);
        state.ResumeTiming();
        without += drawn();
        state.PauseTiming();
        showHud(true);
        state.ResumeTiming();
        ++pairs;
    }
    if (pairs > 0)
    {
        state.counters["hud_draw_us"] = (with - without).count() * 1e6 / pairs;
        state.counters["drawn_frame_with_hud_us"] = with.count() * 1e6 / pairs;
    }
    const auto& problems = race.Match().Problems();
    state.counters["problems"] = static_cast<double>(problems.size());
    if (!problems.empty())
    {
        state.SetLabel("first problem: " + problems.front());
    }
}
BENCHMARK(BM_HudDrawnFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
