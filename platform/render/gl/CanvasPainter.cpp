/*
 * Turns canvas elements into coloured, textured triangles and draws them in batches. Add walks a
 * canvas in order, PaintElement picks a painter by the graphic's type, and that painter calls
 * Begin to choose a batch before Quad or Triangle appends to the shared vertex list. Meshes are
 * queued as batches of their own between the quads, so drawing order survives. Flush uploads the
 * vertices once, draws the batches in sequence and empties the lists. Initialise must have
 * succeeded before anything is flushed.
 */
#include "platform/render/gl/CanvasPainter.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/GlyphAtlas.h"
#include "platform/render/gl/TtfFont.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasElement.h"
#include "platform/ui/CanvasMesh.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIGradient.h"
#include "platform/ui/UIParticle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantrel::Platform
{

namespace
{

// Positions arrive in target pixels with the origin at the bottom left: on a target 1920 wide, x
// 960 maps to 0 and x 1920 to 1 in clip space. aMode is 0 for images, 1 for glyphs and 2 for
// published textures, the values the painters pass to Quad.
const char* kVertexShader = R"(#version 330 core
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
in float aMode;
uniform vec2 uTarget;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main()
{
    // A quad showing a published texture samples it where the quad lies on the target.
    vUv = aMode > 1.5 ? aPosition / uTarget : aUv;
    vColor = aColor;
    vMode = aMode;
    gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Glyphs take their coverage from the red channel and their colour from the vertex, while a
// published texture counts as opaque whatever its alpha holds. The mode is compared against halves
// because it arrives as an interpolated float, not an exact integer.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vMode;
uniform sampler2D uImage;
out vec4 fragColor;
// One texture read a fragment, and no branches: a software rasteriser runs every branch of a block.
void main()
{
    vec4 texel = texture(uImage, vUv);
    vec4 image = vec4(texel.rgb, vMode > 1.5 ? 1.0 : texel.a) * vColor;
    vec4 glyph = vec4(vColor.rgb, vColor.a * texel.r);
    fragColor = (vMode > 0.5 && vMode < 1.5) ? glyph : image;
}
)";

constexpr float kPi = std::numbers::pi_v<float>;

// Where a ray from `c` (inside or on the edge of the unit square) at `degrees` leaves the square.
Vector2 RayToEdge(const Vector2& c, float degrees)
{
    // For each axis the ray's distance to the side it heads for is worked out, and the smaller
    // distance is the first hit. From (0.5, 0.5) at 45 degrees both are about 0.707, which gives
    // the corner (1, 1).
    const float dx = std::cos(degrees * kPi / 180.0f);
    const float dy = std::sin(degrees * kPi / 180.0f);
    float t = 1e9f;
    // The threshold matters for centres on an edge. At 180 degrees the float sine is a tiny
    // negative number instead of 0, and from (0.5, 0) it would give a distance of 0 to the bottom
    // side, folding the ray back onto its centre.
    if (dx > 1e-6f)
        t = std::min(t, (1.0f - c.x) / dx);
    if (dx < -1e-6f)
        t = std::min(t, -c.x / dx);
    if (dy > 1e-6f)
        t = std::min(t, (1.0f - c.y) / dy);
    if (dy < -1e-6f)
        t = std::min(t, -c.y / dy);
    if (t > 1e8f)
        t = 0.0f;
    return {c.x + dx * t, c.y + dy * t};
}

} // namespace

CanvasPainter::CanvasPainter(const GlFunctions& gl, GlTextureCache& textures, GlyphAtlas& glyphs,
                             std::shared_ptr<const TtfFont> defaultFont)
    : _gl(gl), _textures(textures), _glyphs(glyphs), _defaultFont(std::move(defaultFont)), _shader(gl)
{
}

// An id of 0 means Initialise never got as far as making the object. Deleting needs the GL context
// the objects belong to, so the painter must go before its context does.
CanvasPainter::~CanvasPainter()
{
    if (_vbo != 0)
    {
        _gl.DeleteBuffers(1, &_vbo);
    }
    if (_vao != 0)
    {
        _gl.DeleteVertexArrays(1, &_vao);
    }
}

bool CanvasPainter::Initialise(std::string& error)
{
    // The locations given here must match the attribute indices set up below. A failed build
    // returns before any buffer exists, with the reason in error.
    if (!_shader.Build(kVertexShader, kFragmentShader,
                       {{0, "aPosition"}, {1, "aUv"}, {2, "aColor"}, {3, "aMode"}}, error))
    {
        return false;
    }
    _gl.GenVertexArrays(1, &_vao);
    _gl.GenBuffers(1, &_vbo);
    // The vertex array records the attribute layout together with the buffer bound at each
    // VertexAttribPointer call, so _vbo has to be bound before them and drawing later needs only
    // the vertex array.
    _gl.BindVertexArray(_vao);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    _gl.EnableVertexAttribArray(0);
    _gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    _gl.EnableVertexAttribArray(1);
    _gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    _gl.EnableVertexAttribArray(2);
    _gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    _gl.EnableVertexAttribArray(3);
    _gl.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(Vertex, mode)));
    _gl.BindVertexArray(0);
    // Uniforms are written to the program in use, so it is made current first. Unit 0 matches the
    // ActiveTexture call in UseQuadState.
    _shader.Use();
    _gl.Uniform1i(_shader.Uniform("uImage"), 0);
    _targetUniform = _shader.Uniform("uTarget");
    return true;
}

// Makes sure the last batch suits the coming vertices. Only the last one is considered for
// joining, since adding to an earlier batch would draw the element beneath whatever was queued in
// between.
void CanvasPainter::Begin(GLuint texture, const CanvasElement& element)
{
    if (!_batches.empty() && !_batches.back().meshes)
    {
        Batch& last = _batches.back();
        // The rectangles are compared only for clipped elements, as Submit ignores the clip of an
        // unclipped batch.
        const bool sameClip =
            last.clipped == element.clipped &&
            (!element.clipped ||
             (last.clip.x == element.clip.x && last.clip.y == element.clip.y &&
              last.clip.width == element.clip.width && last.clip.height == element.clip.height));
        // A batch that has no vertices yet can still switch texture, for instance when a text
        // opened it and then none of its glyphs could be drawn.
        if (sameClip && (texture == 0 || last.texture == texture || last.count == 0))
        {
            if (texture != 0)
            {
                last.texture = texture;
            }
            return;
        }
    }
    Batch batch;
    batch.texture = texture != 0 ? texture : _textures.White();
    batch.clipped = element.clipped;
    batch.clip = element.clip;
    // The batch covers a contiguous range starting at the current end of the list, which is why
    // new vertices may go only to the last batch.
    batch.first = _vertices.size();
    _batches.push_back(batch);
}

// Appends the rectangle s0..s1 by t0..t1, given as fractions of the frame, with (0, 0) at its
// origin corner and t growing along frame.up. All four corners go through the frame, so rotated or
// skewed elements need no special case. Begin must have been called, as the vertices are counted
// into the last batch.
void CanvasPainter::Quad(const Frame& frame, float s0, float t0, float s1, float t1, float u0, float v0,
                         float u1, float v1, const Color& color, float mode)
{
    const Vector2 a = frame.At(s0, t0);
    const Vector2 b = frame.At(s1, t0);
    const Vector2 c = frame.At(s1, t1);
    const Vector2 d = frame.At(s0, t1);
    // The gradient is evaluated at the corner's place in the whole element, so the nine cells of a
    // sliced image continue one gradient instead of each starting it again.
    const auto corner = [&](float s, float t)
    { return _gradient != nullptr ? color * _gradient->ColorAt(s, t) : color; };
    const Color ca = corner(s0, t0);
    const Color cb = corner(s1, t0);
    const Color cc = corner(s1, t1);
    const Color cd = corner(s0, t1);
    const Vertex va{a.x, a.y, u0, v0, ca.r, ca.g, ca.b, ca.a, mode};
    const Vertex vb{b.x, b.y, u1, v0, cb.r, cb.g, cb.b, cb.a, mode};
    const Vertex vc{c.x, c.y, u1, v1, cc.r, cc.g, cc.b, cc.a, mode};
    const Vertex vd{d.x, d.y, u0, v1, cd.r, cd.g, cd.b, cd.a, mode};
    // Two triangles share the diagonal from a to c, because the batch is drawn as a plain triangle
    // list without indices.
    _vertices.insert(_vertices.end(), {va, vb, vc, va, vc, vd});
    _batches.back().count += 6;
    ++_quads;
}

// Takes points in the unit square and derives texture coordinates from their position: with u
// running from 0.2 to 0.6, a point at x 0.25 gets 0.3. The quad statistic is left to the caller,
// since one fan takes several triangles.
void CanvasPainter::Triangle(const Frame& frame, const Vector2& a, const Vector2& b, const Vector2& c,
                             const std::array<float, 4>& uv, const Color& color)
{
    for (const Vector2& p : {a, b, c})
    {
        const Vector2 screen = frame.At(p.x, p.y);
        _vertices.push_back(Vertex{screen.x, screen.y, uv[0] + (uv[2] - uv[0]) * p.x,
                                   uv[1] + (uv[3] - uv[1]) * p.y, color.r, color.g, color.b, color.a, 0.0f});
    }
    _batches.back().count += 3;
}

void CanvasPainter::PaintRawImage(const RawImage& image, const CanvasElement& element, const Frame& frame,
                                  const Color& color)
{
    // Without a texture (or with a released render texture) the white texture shows the colour.
    Begin(_textures.Get(image.MainTexture()), element);
    Quad(frame, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, color);
}

void CanvasPainter::PaintImage(const Image& image, const CanvasElement& element, const Frame& frame,
                               const Color& color)
{
    // A material sampling a published texture shows it where the image lies on the screen.
    if (const std::shared_ptr<Material>& material = image.GetMaterial(); material && _globalTextures)
    {
        // The first name with a published texture wins, and the image then ignores its sprite,
        // type and fill. If none is published, painting goes on with the sprite.
        for (const std::string& name : material->SampledTextures())
        {
            if (const GLuint published = _globalTextures(name); published != 0)
            {
                Begin(published, element);
                // Mode 2 makes the vertex shader compute the coordinates from the position, so the
                // 0..1 range passed here has no effect.
                Quad(frame, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, color, 2.0f);
                return;
            }
        }
    }
    const std::shared_ptr<Sprite>& sprite = image.ActiveSprite();
    const std::shared_ptr<Texture2D> texture = sprite ? sprite->Texture() : nullptr;
    Begin(_textures.Get(texture), element);

    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    float tw = 1.0f, th = 1.0f;
    if (sprite && texture)
    {
        tw = static_cast<float>(texture->Width());
        th = static_cast<float>(texture->Height());
        const Rect& r = sprite->Rect();
        // Sprite rectangles are in texture pixels: x 64 and width 32 in a texture 256 wide give u
        // from 0.25 to 0.375.
        u0 = r.x / tw;
        v0 = r.y / th;
        u1 = (r.x + r.width) / tw;
        v1 = (r.y + r.height) / th;
    }

    float s0 = 0.0f, t0 = 0.0f, s1 = 1.0f, t1 = 1.0f;
    const float widthPx = frame.across.Magnitude();
    const float heightPx = frame.up.Magnitude();
    // Shrinks the drawn area to the sprite's proportions and centres it. A square sprite in a 200
    // by 100 frame has f = 0.5, so s runs from 0.25 to 0.75. Sliced images are left out because
    // their cells span the whole frame.
    if (image.PreserveAspect() && sprite && widthPx > 0.0f && heightPx > 0.0f &&
        image.GetType() != Image::Type::Sliced)
    {
        const float spriteAspect = sprite->Rect().width / sprite->Rect().height;
        const float rectAspect = widthPx / heightPx;
        if (rectAspect > spriteAspect)
        {
            const float f = spriteAspect / rectAspect;
            s0 = (1.0f - f) * 0.5f;
            s1 = 1.0f - s0;
        }
        else
        {
            const float f = rectAspect / spriteAspect;
            t0 = (1.0f - f) * 0.5f;
            t1 = 1.0f - t0;
        }
    }

    switch (image.GetType())
    {
    case Image::Type::Sliced:
    {
        const auto* rect = dynamic_cast<const RectTransform*>(&image.transform());
        const Vector4 border = sprite ? sprite->Border() : Vector4::Zero();
        const float ppu = image.PixelsPerUnit();
        // With no border to keep, or no usable scale to divide by, the sprite is stretched as one
        // quad.
        if (!sprite || rect == nullptr || ppu <= 0.0f ||
            (border.x == 0 && border.y == 0 && border.z == 0 && border.w == 0))
        {
            Quad(frame, 0, 0, 1, 1, u0, v0, u1, v1, color);
            break;
        }
        const Vector2 size = rect->Rect().Size();
        // Border pixels become rectangle units through ppu and then a fraction of the size: a
        // border of 20 at ppu 2 in a width of 100 gives 0.1. The border's x, y, z and w are left,
        // bottom, right and top.
        float sl = size.x > 0 ? border.x / ppu / size.x : 0.0f;
        float sr = size.x > 0 ? border.z / ppu / size.x : 0.0f;
        float sb = size.y > 0 ? border.y / ppu / size.y : 0.0f;
        float st = size.y > 0 ? border.w / ppu / size.y : 0.0f;
        // Opposite borders that do not fit shrink in proportion, so they meet instead of crossing.
        // Fractions of 0.8 and 0.4 become about 0.667 and 0.333, leaving the middle column
        // practically no width.
        if (sl + sr > 1.0f)
        {
            const float k = 1.0f / (sl + sr);
            sl *= k;
            sr *= k;
        }
        if (sb + st > 1.0f)
        {
            const float k = 1.0f / (sb + st);
            sb *= k;
            st *= k;
        }
        const float s[4] = {0.0f, sl, 1.0f - sr, 1.0f};
        const float t[4] = {0.0f, sb, 1.0f - st, 1.0f};
        // The texture cuts stay at the full border even when the drawn borders were shrunk above,
        // so corners are squeezed, not cropped.
        const float u[4] = {u0, u0 + border.x / tw, u1 - border.z / tw, u1};
        const float v[4] = {v0, v0 + border.y / th, v1 - border.w / th, v1};
        for (int j = 0; j < 3; ++j)
        {
            for (int i = 0; i < 3; ++i)
            {
                if (i == 1 && j == 1 && !image.FillCenter())
                {
                    continue;
                }
                // A side without a border gives two equal cuts, and so an empty column or row that
                // needs no quad.
                if (s[i + 1] <= s[i] || t[j + 1] <= t[j])
                {
                    continue;
                }
                Quad(frame, s[i], t[j], s[i + 1], t[j + 1], u[i], v[j], u[i + 1], v[j + 1], color);
            }
        }
        break;
    }
    case Image::Type::Filled:
    {
        const float fill = image.FillAmount();
        if (fill <= 0.0f)
        {
            break;
        }
        const Image::FillMethod method = image.GetFillMethod();
        const int origin = image.FillOrigin();
        if (method == Image::FillMethod::Horizontal)
        {
            // Origin 1 fills from the far end. The texture range is cut by the same fraction as
            // the area, so the picture is uncovered, not squashed: a fill of 0.25 over 0..1 draws
            // the last quarter of both.
            if (origin == 1)
                Quad(frame, s1 - (s1 - s0) * fill, t0, s1, t1, u1 - (u1 - u0) * fill, v0, u1, v1, color);
            else
                Quad(frame, s0, t0, s0 + (s1 - s0) * fill, t1, u0, v0, u0 + (u1 - u0) * fill, v1, color);
            break;
        }
        if (method == Image::FillMethod::Vertical)
        {
            if (origin == 1)
                Quad(frame, s0, t1 - (t1 - t0) * fill, s1, t1, u0, v1 - (v1 - v0) * fill, u1, v1, color);
            else
                Quad(frame, s0, t0, s1, t0 + (t1 - t0) * fill, u0, v0, u1, v0 + (v1 - v0) * fill, color);
            break;
        }
        // Radial fills: a fan around the centre (a corner for 90 degrees, an edge's middle for 180), cut at
        // the square's corners so that its edges stay straight.
        Vector2 centre{0.5f, 0.5f};
        float lo = 0.0f;
        float range = 360.0f;
        if (method == Image::FillMethod::Radial360)
        {
            // Angles are in degrees, counterclockwise from the frame's right, so origins 0 to 3
            // start at the bottom, right, top and left. The clamp keeps an odd origin inside the
            // table.
            const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            lo = starts[std::clamp(origin, 0, 3)];
        }
        else if (method == Image::FillMethod::Radial180)
        {
            range = 180.0f;
            // The two tables belong together: each start angle opens the half turn that lies
            // inside the square as seen from its centre. From the left edge's middle, for example,
            // it runs from -90 to 90.
            const Vector2 centres[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
            const float los[4] = {0.0f, -90.0f, 180.0f, 90.0f};
            centre = centres[std::clamp(origin, 0, 3)];
            lo = los[std::clamp(origin, 0, 3)];
        }
        else
        {
            range = 90.0f;
            const Vector2 centres[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
            // Here too the entries pair up: from the top left corner the quarter turn inside the
            // square runs from 270 to 360.
            const float los[4] = {0.0f, 270.0f, 180.0f, 90.0f};
            centre = centres[std::clamp(origin, 0, 3)];
            lo = los[std::clamp(origin, 0, 3)];
        }
        const bool clockwise = image.FillClockwise();
        float start = lo;
        float sweep = range * fill;
        // A clockwise partial fill begins at the far end of its range and runs back. For a quarter
        // turn from the bottom left, a fill of 0.5 sweeps from 90 down to 45. A full circle has
        // the same start either way.
        if (method != Image::FillMethod::Radial360 && clockwise)
        {
            start = lo + range;
        }
        const float direction = clockwise ? -1.0f : 1.0f;
        // Holds offsets from the start, always positive whichever way the fill turns. Half a
        // counterclockwise circle from the bottom collects 0, 45, 135 and 180, which makes three
        // triangles; without the corners at 45 and 135 the outer edge would cut across the square.
        std::vector<float> angles{0.0f};
        const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const Vector2& corner : corners)
        {
            const Vector2 d = corner - centre;
            // A corner that is itself the centre has no direction to measure.
            if (d.SqrMagnitude() < 1e-8f)
            {
                continue;
            }
            // atan2 gives -180..180, and fmod keeps the sign of its input, hence the 720 added
            // below to make the difference positive first.
            float a = std::atan2(d.y, d.x) * 180.0f / kPi;
            // The corner's offset along the sweep, in 0..360.
            float offset = std::fmod((a - start) * direction + 720.0f, 360.0f);
            // Corners on either end of the sweep are dropped, as they would only repeat an
            // existing angle and add a triangle without area.
            if (offset > 1e-4f && offset < sweep - 1e-4f)
            {
                angles.push_back(offset);
            }
        }
        angles.push_back(sweep);
        // Corners were visited in a fixed order, not along the sweep, and the fan joins
        // neighbouring angles.
        std::sort(angles.begin(), angles.end());
        const std::array<float, 4> uv{u0, v0, u1, v1};
        for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        {
            const Vector2 a = RayToEdge(centre, start + direction * angles[i]);
            const Vector2 b = RayToEdge(centre, start + direction * angles[i + 1]);
            Triangle(frame, centre, a, b, uv, color);
        }
        // The whole fan counts as one quad in the statistics, however many triangles it took.
        ++_quads;
        break;
    }
    case Image::Type::Simple:
    case Image::Type::Tiled:
    default:
        Quad(frame, s0, t0, s1, t1, u0, v0, u1, v1, color);
        break;
    }
}

// Lays the text out in the rectangle's own units, picks glyphs rasterised at their size on the
// target, and converts each placement into fractions of the frame. Text without a rectangle, font,
// usable face, area or glyphs returns before Begin and so opens no batch.
void CanvasPainter::PaintText(const Text& text, const CanvasElement& element, const Frame& frame,
                              const Color& color)
{
    const auto* rect = dynamic_cast<const RectTransform*>(&text.transform());
    if (rect == nullptr || !text.Font())
    {
        return;
    }
    const Vector2 size = rect->Rect().Size();
    if (size.x <= 0.0f || size.y <= 0.0f)
    {
        return;
    }
    _faceChain.Assign(*text.Font(), _defaultFont.get(), _faces);
    const TtfFont* primary = _faceChain.Primary();
    if (primary == nullptr)
    {
        return;
    }
    // Target pixels per layout unit: a rectangle 200 units wide that covers 400 pixels gives 2.
    // The zero checks around these lines protect the divisions by size, kx and ky.
    const float kx = frame.across.Magnitude() / size.x;
    const float ky = frame.up.Magnitude() / size.y;
    if (kx <= 0.0f || ky <= 0.0f)
    {
        return;
    }
    const TextLayout::Settings settings = TextLayout::For(text, size);
    const TextLayout::Result layout = TextLayout::Lay(text.Runs(), *text.Font(), settings);
    if (layout.glyphs.empty())
    {
        return;
    }
    Begin(_glyphs.Texture(), element);
    // Font size 20 at a scale of 2 asks for 40 pixel glyphs. The lower bound keeps strongly shrunk
    // text from asking for size 0.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(settings.fontSize * ky)));
    // Needed only to align glyphs of other faces, so a chain with a single face skips the lookup.
    const int primaryAscent = _faceChain.Size() > 1 ? primary->Ascent(pixelSize) : 0;
    const bool styleBold =
        text.GetFontStyle() == Text::FontStyle::Bold || text.GetFontStyle() == Text::FontStyle::BoldAndItalic;
    const bool styleItalic = text.GetFontStyle() == Text::FontStyle::Italic ||
                             text.GetFontStyle() == Text::FontStyle::BoldAndItalic;
    const std::vector<TextRun>& runs = text.Runs();
    for (const TextLayout::Glyph& glyph : layout.glyphs)
    {
        const TextRun& run = runs[static_cast<std::size_t>(glyph.run)];
        const TtfFont* face = _faceChain.FaceFor(glyph.codePoint);
        const GlyphAtlas::Entry& entry =
            _glyphs.Find(*face, glyph.codePoint, pixelSize, styleBold || run.bold, styleItalic || run.italic);
        // Skipping does not shift the glyphs that follow, as their positions come from the layout
        // and not from a running pen.
        if (!entry.drawable)
        {
            continue;
        }
        // Atlas sizes are in pixels, so they are divided back into layout units: 30 pixels at a
        // scale of 2 take 15 units.
        float width = static_cast<float>(entry.width) / kx;
        if (face != primary || !_faceChain.PrimaryIsOwn())
        {
            // Laid out with other metrics: narrow the glyph to its place when the drawing face is wider.
            const float own = face->Advance(glyph.codePoint, settings.fontSize);
            if (own > glyph.advance && own > 0.0f)
            {
                // With a laid out advance of 10 and an own advance of 12, a glyph 15 units wide is
                // drawn 12.5 wide.
                width *= glyph.advance / own;
            }
        }
        // A fallback face's glyph stands on the primary face's baseline.
        const float top =
            glyph.lineTop + (face != primary ? static_cast<float>(primaryAscent - entry.ascent) / ky : 0.0f);
        const float height = static_cast<float>(entry.height) / ky;
        const float s0 = glyph.x / size.x;
        const float s1 = (glyph.x + width) / size.x;
        // The layout measures down from the top while t grows upwards, hence the flip. In a height
        // of 100, a glyph at 20 that is 30 high spans t from 0.5 to 0.8.
        const float t1 = 1.0f - top / size.y;
        const float t0 = 1.0f - (top + height) / size.y;
        Color tint = color;
        if (run.hasColor)
        {
            // A run's colour replaces the text's colour, but the text's alpha still multiplies in,
            // so a fading group fades its coloured runs too.
            tint = Color(run.color.r, run.color.g, run.color.b, run.color.a * color.a);
        }
        // The v coordinates are passed in swapped order because entry.v0 belongs to the glyph's
        // top edge, which lies at t1.
        Quad(frame, s0, t0, s1, t1, entry.u0, entry.v1, entry.u1, entry.v0, tint, 1.0f);
    }
}

void CanvasPainter::PaintParticles(const UIParticle& particles, const CanvasElement& element,
                                   const Frame& frame, const Color& color)
{
    const RectTransform* rect = particles.GetRectTransform();
    if (rect == nullptr)
    {
        return;
    }
    const Rect area = rect->Rect();
    if (area.width <= 0.0f || area.height <= 0.0f)
    {
        return;
    }
    // The frame runs 0..1 over the rectangle; the particles count in canvas units from its middle.
    const float centreS = -area.x / area.width;
    // This is the fraction at which the rectangle's local origin lies: y -50 with height 100 gives
    // 0.5, and y -25 gives 0.25.
    const float centreT = -area.y / area.height;
    Begin(_textures.White(), element);
    for (const ParticleSystem* system : particles.Particles())
    {
        if (!system->gameObject().ActiveInHierarchy() || system->ParticleCount() == 0)
        {
            continue;
        }
        // A system on the same object already shares the frame's origin, while one on another
        // object is shifted by its local position.
        const Vector3 offset = &system->gameObject() == &particles.gameObject()
                                   ? Vector3::Zero()
                                   : system->transform().LocalPosition();
        const Color tint = system->StartColor() * color;
        // Half the size as a fraction of the area, since the quad grows both ways from its centre:
        // size 10 at scale 2 in a width of 100 gives 0.1.
        const float halfS = system->StartSize() * 0.5f * particles.Scale3D.x / area.width;
        const float halfT = system->StartSize() * 0.5f * particles.Scale3D.y / area.height;
        for (const Particle& particle : system->Particles())
        {
            const float s = centreS + (offset.x + particle.Position.x) * particles.Scale3D.x / area.width;
            const float t = centreT + (offset.y + particle.Position.y) * particles.Scale3D.y / area.height;
            Quad(frame, s - halfS, t - halfT, s + halfS, t + halfT, 0, 0, 1, 1, tint);
        }
    }
}

// Shortcut for a single canvas. Several canvases can share one upload by calling Add for each and
// Flush once at the end.
void CanvasPainter::Draw(Canvas& canvas, int targetWidth, int targetHeight)
{
    Add(canvas);
    Flush(targetWidth, targetHeight);
}

void CanvasPainter::Add(Canvas& canvas)
{
    const std::vector<CanvasMesh>& meshes = canvas.Meshes();
    const std::vector<CanvasElement>& elements = canvas.Elements();
    // A canvas's meshes draw over those of the canvases before it.
    _meshRunOpen = false;
    std::size_t nextMesh = 0;
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        // A mesh goes in just before the element whose index it names. nextMesh only moves
        // forward, so the list must be sorted by beforeElement; a mesh out of order would be
        // queued late.
        for (; nextMesh < meshes.size() && meshes[nextMesh].beforeElement <= i; ++nextMesh)
        {
            QueueMesh(meshes[nextMesh]);
        }
        PaintElement(elements[i]);
    }
    // Meshes placed after the last element, or in a canvas without elements, are still waiting
    // here.
    for (; nextMesh < meshes.size(); ++nextMesh)
    {
        QueueMesh(meshes[nextMesh]);
    }
}

void CanvasPainter::QueueMesh(const CanvasMesh& mesh)
{
    // Without a mesh drawer the meshes are dropped here, which is why Submit can call it
    // unchecked.
    if (!_meshDrawer)
    {
        return;
    }
    // A run shares one clip: meshes under other masks start a run of their own.
    const auto sameClip = [](const CanvasMesh& a, const CanvasMesh& b)
    {
        return a.clipped == b.clipped &&
               (!a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
                               a.clip.height == b.clip.height));
    };
    // Anything painted since the last mesh has put a quad batch at the back, which ends the run
    // and keeps the order. The clip test comes last because _meshes.back() exists only when the
    // last batch holds meshes.
    if (!_meshRunOpen || _batches.empty() || !_batches.back().meshes || !sameClip(_meshes.back(), mesh))
    {
        Batch batch;
        batch.meshes = true;
        // For a mesh batch, first and count refer to _meshes and not to the vertex list.
        batch.first = _meshes.size();
        _batches.push_back(batch);
        _meshRunOpen = true;
    }
    _meshes.push_back(mesh);
    ++_batches.back().count;
}

void CanvasPainter::PaintElement(const CanvasElement& element)
{
    const Graphic* graphic = element.graphic;
    if (graphic == nullptr)
    {
        return;
    }
    // A mask can hide its own graphic while it still clips its children, so only this element is
    // skipped.
    if (const Mask* mask = graphic->gameObject().GetComponent<Mask>();
        mask != nullptr && !mask->ShowMaskGraphic())
    {
        return;
    }
    Color color = graphic->GetColor() * graphic->CanvasRendererColor();
    color.a *= element.groupAlpha;
    // Invisible elements stop here, before they can open a batch and split the one that neighbours
    // might share.
    if (color.a <= 0.0f)
    {
        return;
    }
    if (element.clipped && (element.clip.width <= 0.0f || element.clip.height <= 0.0f))
    {
        return;
    }
    // Corner 0 is the origin, corner 3 gives the direction across and corner 1 the direction up.
    // The lengths of these two vectors are the element's size on the target, which the image and
    // text painters rely on.
    const Frame frame{element.corners[0], element.corners[3] - element.corners[0],
                      element.corners[1] - element.corners[0]};
    if (const auto* image = dynamic_cast<const Image*>(graphic))
    {
        const UIGradient* gradient = image->GetComponent<UIGradient>();
        // Quad reads the gradient from this member, so it is set just for this image and cleared
        // afterwards; otherwise it would tint the elements that follow.
        _gradient = gradient != nullptr && gradient->IsActiveAndEnabled() ? gradient : nullptr;
        PaintImage(*image, element, frame, color);
        _gradient = nullptr;
    }
    else if (const auto* raw = dynamic_cast<const RawImage*>(graphic))
    {
        PaintRawImage(*raw, element, frame, color);
    }
    else if (const auto* text = dynamic_cast<const Text*>(graphic))
    {
        PaintText(*text, element, frame, color);
    }
    else if (const auto* particles = dynamic_cast<const UIParticle*>(graphic))
    {
        PaintParticles(*particles, element, frame, color);
    }
    else
    {
        // Graphics of other types appear as a plain rectangle in their colour.
        Begin(_textures.White(), element);
        Quad(frame, 0, 0, 1, 1, 0, 0, 1, 1, color);
    }
}

void CanvasPainter::Flush(int targetWidth, int targetHeight)
{
    // The counts are saved before the lists are emptied, so they describe the latest flush,
    // including an empty one.
    _lastQuads = _quads;
    _lastBatches = _batches.size();
    if (!_batches.empty())
    {
        Submit(targetWidth, targetHeight);
    }
    // Clearing a vector keeps its capacity, so later frames of similar size need no new
    // allocation.
    _vertices.clear();
    _batches.clear();
    _meshes.clear();
    _quads = 0;
}

// Sets up the GL state that quads depend on. It is a method of its own because Submit needs it at
// the start and again after each mesh run.
void CanvasPainter::UseQuadState(int targetWidth, int targetHeight)
{
    _shader.Use();
    _gl.Uniform2f(_targetUniform, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    _gl.BindVertexArray(_vao);
    _gl.Disable(GL_DEPTH_TEST);
    _gl.Disable(GL_CULL_FACE);
    _gl.Enable(GL_BLEND);
    // Alpha has factors of its own so that coverage builds up in the target: 0.5 drawn over 0.5
    // leaves 0.75, whereas the colour factors would leave 0.5.
    _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _gl.ActiveTexture(GL_TEXTURE0);
}

void CanvasPainter::Submit(int targetWidth, int targetHeight)
{
    UseQuadState(targetWidth, targetHeight);
    if (!_vertices.empty())
    {
        _gl.BindBuffer(GL_ARRAY_BUFFER, _vbo);
        // Fresh storage for every upload: writing into the storage earlier draws of the frame still read
        // would make the driver wait for them.
        const auto bytes = static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex));
        // The capacity only grows, so a small frame after a large one still requests the larger
        // storage and then fills just its beginning.
        _vboCapacity = std::max(_vboCapacity, static_cast<std::size_t>(bytes));
        _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vboCapacity), nullptr, GL_STREAM_DRAW);
        _gl.BufferSubData(GL_ARRAY_BUFFER, 0, bytes, _vertices.data());
    }
    for (const Batch& batch : _batches)
    {
        if (batch.count == 0)
        {
            continue;
        }
        if (batch.meshes)
        {
            // A scissor left by an earlier quad batch would cut the meshes, which carry their own
            // clip.
            _gl.Disable(GL_SCISSOR_TEST);
            _meshDrawer(std::span<const CanvasMesh>(_meshes).subspan(batch.first, batch.count), targetWidth,
                        targetHeight);
            // The mesh drawer may have changed the program, vertex array, blending or depth state,
            // so all of it is set again for the next quads.
            UseQuadState(targetWidth, targetHeight);
            continue;
        }
        if (batch.clipped)
        {
            _gl.Enable(GL_SCISSOR_TEST);
            // The box is rounded outwards to whole pixels so that partly covered edges stay
            // visible: x 10.4 with width 20.2 becomes x 10 and width 21. Both scissor and vertices
            // count from the bottom left, so no flip is needed.
            const int x = static_cast<int>(std::floor(batch.clip.x));
            const int y = static_cast<int>(std::floor(batch.clip.y));
            const int w = static_cast<int>(std::ceil(batch.clip.x + batch.clip.width)) - x;
            const int h = static_cast<int>(std::ceil(batch.clip.y + batch.clip.height)) - y;
            // GL rejects a negative width or height, so these are raised to 0, which clips
            // everything.
            _gl.Scissor(x, y, std::max(0, w), std::max(0, h));
        }
        else
        {
            _gl.Disable(GL_SCISSOR_TEST);
        }
        _gl.BindTexture(GL_TEXTURE_2D, batch.texture);
        _gl.DrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
    // The scissor also limits clears, so leaving it on would affect whatever is rendered next.
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.BindVertexArray(0);
}

} // namespace Vantrel::Platform
