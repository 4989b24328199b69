// The GL renderer drawing a frame of a canvas with 1,000 widgets (images, sliced panels and texts) over a
// world of 2,000 meshes seen by one camera, into a 1280 x 720 window (target: under 4 ms a frame under Xvfb
// with software GL). Needs a display: run it as `xvfb-run -a bench_render`; without one it reports an error.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/TtfFont.h"
#include "platform/render/gl/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace Vantrel::Platform;

namespace
{

// Lays the meshes out in rows of 50, two units apart. Mesh 123 is in column 23 of row 2, so x is
// 46 - 50 = -4 and z is 4; 2,000 meshes fill 40 rows, with z from 0 to 78.
void BuildWorld(int meshes, bool cubesOnly)
{
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.Transform().SetPosition({0.0f, 20.0f, -60.0f});
    cameraObject.Transform().LookAt(Vector3(0.0f, 0.0f, 20.0f));
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                   PrimitiveType::Quad};
    for (int i = 0; i < meshes; ++i)
    {
        GameObject& object = GameObject::Create("Mesh");
        const float x = static_cast<float>(i % 50) * 2.0f - 50.0f;
        const float z = static_cast<float>(i / 50) * 2.0f;
        object.Transform().SetPosition({x, 0.5f, z});
        // The mix cycles through the four kinds by index, so 2,000 meshes give 500 of each.
        auto& renderer = object.AddComponent<MeshRenderer>(cubesOnly ? PrimitiveType::Cube : kinds[i % 4]);
        // Red climbs by 0.001 a mesh and starts again after 500, so neighbours differ in colour.
        renderer.SetColor({0.3f + 0.001f * static_cast<float>(i % 500), 0.5f, 0.7f, 1.0f});
    }
}

// Puts 25 widgets in a row, 50 apart across and 17 apart upward. At 1,000 widgets x runs from -600
// to 600 and y from -340 to 323, and the widgets' sizes stay below that spacing, so their
// rectangles do not overlap.
void BuildCanvas(int widgets, const std::shared_ptr<const Font>& font)
{
    Canvas& canvas = UIFactory::CreateCanvas("Bench Canvas");
    for (int i = 0; i < widgets; ++i)
    {
        const float x = static_cast<float>(i % 25) * 50.0f - 600.0f;
        const float y = static_cast<float>(i / 25) * 17.0f - 340.0f;
        // Two images, then a label: 1,000 widgets come to 667 images and 333 texts, and each label
        // has its own string.
        if (i % 3 == 2)
        {
            Text& text = UIFactory::CreateText("Label", canvas.transform(), "Item " + std::to_string(i),
                                               {48.0f, 16.0f});
            text.SetFont(font);
            text.SetFontSize(12);
            UIFactory::RectOf(text.gameObject()).SetAnchoredPosition({x, y});
        }
        else
        {
            Image& image = UIFactory::CreateImage("Widget", canvas.transform(), {46.0f, 15.0f});
            image.SetColor({0.2f, 0.3f + 0.0005f * static_cast<float>(i), 0.6f, 0.8f});
            UIFactory::RectOf(image.gameObject()).SetAnchoredPosition({x, y});
        }
    }
}

void BM_RenderCanvasAndWorld(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    // An unset and an empty DISPLAY are treated alike, before a window is tried. The return
    // matters: after SkipWithError the function must not go on to the measured work.
    if (display == nullptr || *display == '\0')
    {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    Engine engine;
    WindowOptions options;
    options.Hidden = true;
    // With vsync on, Present could wait for the display's refresh and that wait would count as
    // frame time.
    options.VSync = false;
    std::string error;
    auto window = Window::Open(options, error);
    if (!window)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    // Declared after the window, so it is destroyed before the window it was created on.
    auto renderer = GlRenderer::Create(*window, error);
    if (!renderer)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    BuildWorld(static_cast<int>(state.range(1)), state.range(2) != 0);
    // The canvas comes after the renderer because its labels use the renderer's default font.
    BuildCanvas(static_cast<int>(state.range(0)), renderer->DefaultFont());
    engine.Step(1.0f / 60.0f);
    renderer->Render(); // warm: textures, glyphs, buffers
    // Waits for the warm frame's GL work, which would otherwise run on into the first measured
    // frame.
    window->Gl().Finish();
    for (auto _ : state)
    {
        renderer->Render();
        // GL may return from a draw call before the drawing is done; Finish brings that work into
        // this iteration's time.
        window->Gl().Finish();
        window->Present();
    }
    state.SetLabel(window->GlDescription());
}
// Arguments: widgets, meshes, cubes only (else a mix of cubes, spheres, capsules and quads).
BENCHMARK(BM_RenderCanvasAndWorld)
    ->Args({0, 0, 0})
    ->Args({1000, 2000, 0})
    ->Args({1000, 0, 0})
    ->Args({0, 2000, 0})
    ->Args({0, 2000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
