#pragma once

#include "platform/engine/HookHandle.h"
#include "platform/render/gl/IRenderer.h"

#include <memory>
#include <string>

namespace Vantrel::Platform
{

class CanvasPainter;
class Engine;
class GlRenderBackend;
class GlTextureCache;
class GlyphAtlas;
class TtfFont;
class Window;
class WorldPainter;

// Draws frames into a window's OpenGL 3.3 core context. Each frame: the enabled cameras in depth order, each
// cleared as its clear flags say and drawing the world into its viewport, then the canvases rendered with
// that camera; last the screen-overlay canvases, in sorting order. The meshes a canvas holds (Canvas::Meshes)
// are drawn by the world painter in their places among the canvas's graphics. Texts use the fonts they carry
// when those are TrueType fonts, else the default TrueType font (the first under "<content>/fonts", else the
// system's).
class GlRenderer final : public IRenderer
{
public:
    // Null, with a reason, when the shaders do not build or no font can be read.
    static std::unique_ptr<GlRenderer> Create(Window& window, std::string& error);
    ~GlRenderer() override;

    void Render() override;
    std::shared_ptr<Texture2D> CaptureFrame() override;
    int FrameCount() const override { return _frames; }

    // Renders and presents the window in the engine's FrameStage::Render of every frame, until the handle
    // goes.
    [[nodiscard]] HookHandle AttachTo(Engine& engine, bool present = true);

    // The font texts fall back to; usable for layout (set it on texts to lay them out with its metrics).
    const std::shared_ptr<TtfFont>& DefaultFont() const { return _font; }
    WorldPainter& World() { return *_world; }
    CanvasPainter& Canvases() { return *_canvases; }
    // The backend the render pipeline's passes draw with.
    GlRenderBackend& Passes() { return *_passes; }
    Window& TargetWindow() { return _window; }

private:
    explicit GlRenderer(Window& window);

    Window& _window;
    std::shared_ptr<TtfFont> _font;
    std::unique_ptr<GlTextureCache> _textures;
    std::unique_ptr<GlyphAtlas> _glyphs;
    std::unique_ptr<WorldPainter> _world;
    std::unique_ptr<CanvasPainter> _canvases;
    std::unique_ptr<GlRenderBackend> _passes;
    int _frames = 0;
};

} // namespace Vantrel::Platform
