// What the Gaussian blur feature at 8 steps adds to a 1280 x 720 frame of the GL renderer (a world of 500
// cubes seen by one camera): the same frame is measured with the engine's pipeline off (argument 0) and
// with the feature on (argument: its steps); the difference is the feature's cost (target: under 2 ms under
// Xvfb with software GL). Needs a display: run it as `xvfb-run -a bench_render`; without one it reports an
// error.
//
// Where the time goes under software GL: the 16 draws of 8 steps run over the quarter-size buffers, each
// one pass that must wait for the one before. The draws themselves, not their sampling, set the floor: with
// a shader of one fetch in place of the blur's nine, 8 steps still added about 2.7 ms on 15 cores (the
// blur's own shader: about 3.5 ms). The full-size work the feature once paid for (a copy of the whole
// picture to sample from, the clear of the published target and the scaled copy into it) is gone: the first
// draw samples a quarter-size copy, the published target shows the last buffer.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/features/GaussianblurRenderFeature.h"
#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace Vantrel::Platform;

namespace
{

void BM_FrameWithGaussianBlur(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
    {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    Engine engine;
    WindowOptions options;
    options.Width = 1280;
    options.Height = 720;
    options.Hidden = true;
    options.VSync = false;
    std::string error;
    auto window = Window::Open(options, error);
    auto renderer = window ? GlRenderer::Create(*window, error) : nullptr;
    if (!renderer)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    GameObject& eye = GameObject::Create("Camera");
    eye.Transform().SetPosition({0.0f, 20.0f, -60.0f});
    eye.Transform().LookAt(Vector3(0.0f, 0.0f, 20.0f));
    eye.AddComponent<Camera>().SetClearFlags(CameraClearFlags::SolidColor);
    for (int i = 0; i < 500; ++i)
    {
        GameObject& cube = GameObject::Create("Cube");
        cube.Transform().SetPosition(
            {static_cast<float>(i % 25) * 2.0f - 25.0f, 0.5f, static_cast<float>(i / 25) * 2.0f});
        cube.AddComponent<MeshRenderer>(PrimitiveType::Cube).SetColor({0.3f, 0.5f, 0.7f, 1.0f});
    }
    if (state.range(0) != 0)
    {
        auto pipeline = std::make_unique<RenderPipeline>();
        auto gaussian = std::make_unique<Vantrel::RenderFeatures::GaussianblurRenderFeature>();
        gaussian->blurStep = static_cast<int>(state.range(0));
        pipeline->AddFeature(std::move(gaussian));
        GraphicsSettings::Of(engine).SetRenderPipeline(std::move(pipeline));
    }
    engine.Step(1.0f / 60.0f);
    renderer->Render(); // warm: buffers, programs, the pass targets
    window->Gl().Finish();
    for (auto _ : state)
    {
        renderer->Render();
        window->Gl().Finish();
        window->Present();
    }
    state.SetLabel(state.range(0) != 0 ? "Gaussian blur, " + std::to_string(state.range(0)) + " steps"
                                       : "no passes");
}
// Argument: the blur's steps (0: no pipeline). 1 step shows the feature's fixed cost (the copies), 8 the
// shipped setting.
BENCHMARK(BM_FrameWithGaussianBlur)->Arg(0)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
