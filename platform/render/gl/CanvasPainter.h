#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/render/gl/FontFaceCache.h"
#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlyphFaceChain.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

class Canvas;
class GlTextureCache;
class GlyphAtlas;
class Image;
class RawImage;
class Text;
class TtfFont;
struct CanvasElement;
struct CanvasMesh;

// Draws the draw lists of root canvases: images (simple, sliced, filled), raw images (their picture or their
// render texture's pixels as they are at the draw, stretched over the rectangle), texts (rich-text runs
// through the glyph atlas) and plain graphics, in the list's order, confined to their masks' rectangles and
// faded by their canvas groups. Quads are batched by texture and clip. The canvases' meshes (Canvas::Meshes)
// are handed to the mesh drawer in their places among the graphics, each run of them between two graphics
// (of one canvas, under the same masks) at once.
class UIGradient;
class UIParticle;

class CanvasPainter
{
public:
    CanvasPainter(const GlFunctions& gl, GlTextureCache& textures, GlyphAtlas& glyphs,
                  std::shared_ptr<const TtfFont> defaultFont);
    ~CanvasPainter();
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;

    bool Initialise(std::string& error);
    // Draws the canvas's elements over what is there, on a target of the given size.
    void Draw(Canvas& canvas, int targetWidth, int targetHeight);
    // Queues the canvas's elements after those queued before; Flush draws them all, in that order, with one
    // upload and as few draw calls as their textures and clips allow.
    void Add(Canvas& canvas);
    void Flush(int targetWidth, int targetHeight);

    // Where images whose material samples a texture find it: the GL texture published under the name (0:
    // none, the image draws plain).
    void SetGlobalTextureSource(std::function<GLuint(std::string_view name)> source)
    {
        _globalTextures = std::move(source);
    }
    // Draws one run of canvas meshes on a target of the given size; without one the meshes are not drawn.
    using MeshDrawer =
        std::function<void(std::span<const CanvasMesh> meshes, int targetWidth, int targetHeight)>;
    void SetMeshDrawer(MeshDrawer drawer) { _meshDrawer = std::move(drawer); }

    // What the last Flush drew.
    std::size_t LastQuadCount() const { return _lastQuads; }
    std::size_t LastBatchCount() const { return _lastBatches; }

private:
    struct Vertex
    {
        float x, y, u, v, r, g, b, a, mode;
    };
    struct Batch
    {
        // A run of meshes (first and count index the queued meshes) instead of quads.
        bool meshes = false;
        GLuint texture = 0;
        bool clipped = false;
        Rect clip;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    // Maps a point of the element's rectangle (s, t in 0..1 from its lower-left) to the screen.
    struct Frame
    {
        Vector2 origin;
        Vector2 across;
        Vector2 up;
        Vector2 At(float s, float t) const { return origin + across * s + up * t; }
    };

    void Begin(GLuint texture, const CanvasElement& element);
    void PaintElement(const CanvasElement& element);
    void QueueMesh(const CanvasMesh& mesh);
    // The state the quads draw in (again after a run of meshes).
    void UseQuadState(int targetWidth, int targetHeight);
    void Quad(const Frame& frame, float s0, float t0, float s1, float t1, float u0, float v0, float u1,
              float v1, const Color& color, float mode = 0.0f);
    void Triangle(const Frame& frame, const Vector2& a, const Vector2& b, const Vector2& c,
                  const std::array<float, 4>& uvRect, const Color& color);
    void PaintImage(const Image& image, const CanvasElement& element, const Frame& frame, const Color& color);
    void PaintRawImage(const RawImage& image, const CanvasElement& element, const Frame& frame,
                       const Color& color);
    void PaintText(const Text& text, const CanvasElement& element, const Frame& frame, const Color& color);
    void PaintParticles(const UIParticle& particles, const CanvasElement& element, const Frame& frame,
                        const Color& color);
    void Submit(int targetWidth, int targetHeight);

    const GlFunctions& _gl;
    GlTextureCache& _textures;
    GlyphAtlas& _glyphs;
    std::shared_ptr<const TtfFont> _defaultFont;
    FontFaceCache _faces;
    GlyphFaceChain _faceChain;
    GlShader _shader;
    GLint _targetUniform = -1;
    GLuint _vao = 0;
    GLuint _vbo = 0;
    std::size_t _vboCapacity = 0;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<CanvasMesh> _meshes;
    // The last batch is a run of the canvas being added, which its next mesh joins.
    bool _meshRunOpen = false;
    std::size_t _quads = 0;
    std::size_t _lastQuads = 0;
    std::size_t _lastBatches = 0;
    // The gradient of the image being painted, blended into its quads' corners; null when it has none.
    const UIGradient* _gradient = nullptr;
    std::function<GLuint(std::string_view)> _globalTextures;
    MeshDrawer _meshDrawer;
};

} // namespace Vantrel::Platform
