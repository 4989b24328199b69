/*
 * Builds the painters for one window and composes each frame in its back buffer. Create makes the
 * texture cache and glyph atlas first, since the painters are constructed with them. Render
 * finishes one camera's clear, world, pipeline passes and canvases before the next camera starts,
 * then draws the canvases that none of those cameras claimed. Canvases are handed to the canvas
 * painter with Add and drawn in a batch by Flush. Both painters find published textures through a
 * callback into the pass backend, which is how a pass's result reaches a material.
 */
#include "platform/render/gl/GlRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/Material.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderingData.h"
#include "platform/render/ScriptableRenderContext.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/CanvasPainter.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/GlyphAtlas.h"
#include "platform/render/gl/TtfFont.h"
#include "platform/render/gl/Window.h"
#include "platform/render/gl/WorldPainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasMesh.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Vantrel::Platform
{

GlRenderer::GlRenderer(Window& window) : _window(window) {}

GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(Window& window, std::string& error)
{
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(window));
    renderer->_font = TtfFont::OpenDefault(error);
    if (!renderer->_font)
    {
        return nullptr;
    }
    const GlFunctions& gl = window.Gl();
    renderer->_textures = std::make_unique<GlTextureCache>(gl);
    renderer->_glyphs = std::make_unique<GlyphAtlas>(gl);
    renderer->_world = std::make_unique<WorldPainter>(gl, *renderer->_textures);
    renderer->_canvases =
        std::make_unique<CanvasPainter>(gl, *renderer->_textures, *renderer->_glyphs, renderer->_font);
    // The || stops at the first failure, so error keeps that one's reason; returning then destroys
    // whatever was already built.
    if (!renderer->_world->Initialise(error) || !renderer->_canvases->Initialise(error))
    {
        return nullptr;
    }
    renderer->_passes = GlRenderBackend::Create(gl, error);
    if (!renderer->_passes)
    {
        return nullptr;
    }
    GlRenderBackend& passes = *renderer->_passes;
    // Engine and globals are looked up on every call, so the answer follows the current engine; 0
    // means there is no engine, no globals or no texture under that name. The captured reference
    // is to the object _passes owns, so replacing _passes later would leave both painters with a
    // dangling one.
    const auto published = [&passes](std::string_view name) -> GLuint
    {
        Engine* engine = Engine::Current();
        const ShaderGlobals* globals = engine != nullptr ? ShaderGlobals::Find(*engine) : nullptr;
        const RenderTargetIdentifier* texture =
            globals != nullptr ? globals->FindTexture(Material::PropertyToID(name)) : nullptr;
        return texture != nullptr ? passes.TextureOf(*texture) : 0;
    };
    renderer->_canvases->SetGlobalTextureSource(published);
    renderer->_world->SetGlobalTextureSource(published);
    WorldPainter& world = *renderer->_world;
    renderer->_canvases->SetMeshDrawer([&world](std::span<const CanvasMesh> meshes, int width, int height)
                                       { world.DrawCanvasMeshes(meshes, width, height); });
    return renderer;
}

HookHandle GlRenderer::AttachTo(Engine& engine, bool present)
{
    // The callback captures this, so the renderer must outlive the returned handle. With present
    // false the finished frame stays in the back buffer, where CaptureFrame can still read it.
    return engine.AddStageCallback(FrameStage::Render,
                                   [this, present]
                                   {
                                       Render();
                                       if (present)
                                       {
                                           _window.Present();
                                       }
                                   });
}

void GlRenderer::Render()
{
    const GlFunctions& gl = _window.Gl();
    const int width = _window.Width();
    const int height = _window.Height();

    // glClear obeys the scissor box and the depth mask, so state left over from earlier drawing
    // would leave parts of the window or its depth uncleared.
    gl.Disable(GL_SCISSOR_TEST);
    gl.Viewport(0, 0, width, height);
    gl.DepthMask(GL_TRUE);
    gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl.ClearDepth(1.0);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<Camera*> cameras = Camera::AllCameras();
    // Stable, so cameras of equal depth keep their listed order: depths 1, 0, 1 draw as second,
    // first, third.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases();
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });

    for (Camera* camera : cameras)
    {
        const Rect pixels = camera->PixelRect();
        const int x = static_cast<int>(std::lround(pixels.x));
        const int y = static_cast<int>(std::lround(pixels.y));
        const int w = static_cast<int>(std::lround(pixels.width));
        const int h = static_cast<int>(std::lround(pixels.height));
        // Tested after rounding: a width of 0.4 becomes 0 and is skipped, 0.5 becomes 1 and is
        // drawn. Canvases tied to a skipped camera are not drawn either, because the last loop
        // still finds it in the list.
        if (w <= 0 || h <= 0)
        {
            continue;
        }
        gl.Viewport(x, y, w, h);
        // The viewport does not limit glClear; the scissor box does, and keeps this camera's clear
        // off its neighbours' pictures.
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(x, y, w, h);
        GLbitfield clear = 0;
        switch (camera->ClearFlags())
        {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
        {
            const Color& background = camera->BackgroundColor();
            gl.ClearColor(background.r, background.g, background.b, 1.0f);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        }
        // Colour stays, so this camera draws over the earlier picture without being hidden by its
        // depth. Flags not listed here clear nothing.
        case CameraClearFlags::Depth:
            clear = GL_DEPTH_BUFFER_BIT;
            break;
        default:
            break;
        }
        if (clear != 0)
        {
            gl.DepthMask(GL_TRUE);
            gl.Clear(clear);
        }
        gl.Disable(GL_SCISSOR_TEST);
        _world->Draw(*camera);

        // The pipeline's passes over this camera's picture, at their events after the scene is drawn.
        Engine* engine = Engine::Current();
        const GraphicsSettings* graphics = engine != nullptr ? GraphicsSettings::Find(*engine) : nullptr;
        RenderPipeline* pipeline = graphics != nullptr ? graphics->CurrentPipeline() : nullptr;
        // A pipeline is only found through a non-null engine, so engine can be dereferenced below.
        if (pipeline != nullptr)
        {
            _passes->SetCameraRect(x, y, w, h);
            ScriptableRenderContext context(*_passes, ShaderGlobals::Of(*engine), pipeline->Pool());
            pipeline->RenderCamera(context, RenderingData::ForSize(w, h, camera));
        }

        // Flush works with the window's size, so the viewport has to leave the camera's rectangle,
        // or whatever the passes set, first.
        gl.Viewport(0, 0, width, height);
        for (Canvas* canvas : canvases)
        {
            if (canvas->RenderMode() != RenderMode::ScreenSpaceOverlay && canvas->WorldCamera() == camera)
            {
                _canvases->Add(*canvas);
            }
        }
        // Flushed per camera, so that a later camera's picture covers these canvases where the two
        // overlap.
        _canvases->Flush(width, height);
    }

    gl.Viewport(0, 0, width, height);
    for (Canvas* canvas : canvases)
    {
        // A canvas whose camera is null or not among this frame's cameras is drawn here with the
        // overlays instead of vanishing.
        const bool ownCamera =
            canvas->RenderMode() != RenderMode::ScreenSpaceOverlay && canvas->WorldCamera() != nullptr &&
            std::find(cameras.begin(), cameras.end(), canvas->WorldCamera()) != cameras.end();
        if (!ownCamera)
        {
            _canvases->Add(*canvas);
        }
    }
    _canvases->Flush(width, height);
    _world->EndFrame();
    _textures->Collect();
    ++_frames;
}

std::shared_ptr<Texture2D> GlRenderer::CaptureFrame()
{
    const GlFunctions& gl = _window.Gl();
    const int width = _window.Width();
    const int height = _window.Height();
    if (width <= 0 || height <= 0)
    {
        return nullptr;
    }
    // Widened before multiplying, so the product is not computed in int.
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    gl.Finish();
    gl.ReadBuffer(GL_BACK);
    // Rows must be packed tightly to fit the vector: an alignment of 8 would pad a 3 pixel row
    // from 12 bytes to 16 and write past the end.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (Color32& pixel : pixels)
    {
        // Blending can leave any alpha in the back buffer; the captured picture is made opaque.
        pixel.a = 255;
    }
    auto frame = std::make_shared<Texture2D>(width, height);
    frame->SetPixels32(pixels);
    frame->SetName("Frame " + std::to_string(_frames));
    return frame;
}

} // namespace Vantrel::Platform
