/*
 * Runs a short rendering session from start to finish: it opens a window, creates the renderer,
 * builds the test scene, then polls, steps, renders and presents frame by frame. The last planned
 * frame is also saved and measured. A failure on the way returns early with ok still false and the
 * reason in the result.
 */
#include "platform/render/gl/RenderDemo.h"

#include "platform/engine/Engine.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/RenderTestScene.h"
#include "platform/render/gl/TtfFont.h"
#include "platform/render/gl/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasElement.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vantrel::Platform
{

namespace
{
// Looks the graphic up by address among the canvas's elements; without a match the result is a
// default Rect.
Rect BoundsOf(Canvas& canvas, const Graphic* graphic)
{
    for (const CanvasElement& element : canvas.Elements())
    {
        if (element.graphic == graphic)
        {
            return element.bounds;
        }
    }
    return Rect();
}
} // namespace

RenderDemo::Result RenderDemo::Run(const Options& options)
{
    Result result;
    Engine* engine = Engine::Current();
    if (engine == nullptr)
    {
        result.error = "no engine";
        return result;
    }
    auto window = Window::Open(options.window, result.error);
    if (!window)
    {
        return result;
    }
    // Declared after the window, so it is destroyed first, while the window it was created on
    // still exists.
    auto renderer = GlRenderer::Create(*window, result.error);
    if (!renderer)
    {
        return result;
    }
    result.gl = window->GlDescription();
    // Runs before the first PollEvents, so handlers attached here are in place for the first
    // events.
    if (options.onWindowOpened)
    {
        options.onWindowOpened(*window);
    }
    const RenderTestScene::Handles scene = RenderTestScene::Build(renderer->DefaultFont());
    // Zero or negative counts become 1, so there is a last frame to capture. With 3, the capture
    // happens when frame is 2.
    const int frames = options.frames > 0 ? options.frames : 1;
    for (int frame = 0; frame < frames; ++frame)
    {
        window->PollEvents();
        engine->Step(1.0f / 60.0f);
        renderer->Render();
        if (frame + 1 == frames)
        {
            // Has to sit between Render and Present, as CaptureFrame gives the frame drawn last
            // before it is presented.
            if (!options.screenshot.empty())
            {
                if (!renderer->SaveScreenshot(options.screenshot, result.error))
                {
                    return result;
                }
                result.screenshot = options.screenshot;
            }
            // The bounds are read after the last step and render, so they belong to the same frame
            // as the screenshot.
            if (Canvas* canvas = scene.canvas.Get())
            {
                result.buttonRect = BoundsOf(*canvas, scene.buttonImage.Get());
                result.textRect = BoundsOf(*canvas, scene.text.Get());
            }
        }
        window->Present();
        if (window->QuitRequested())
        {
            break;
        }
    }
    // The scene's objects go with the engine; the window closes here.
    result.ok = true;
    return result;
}

} // namespace Vantrel::Platform
