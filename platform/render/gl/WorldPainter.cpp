/*
 * Draws what a camera sees of the 3D world, and meshes placed on a canvas, through one instancing
 * path. Draw collects mesh and sprite instances into _batches and _filterDraws, DrawMeshes packs
 * them into one instance buffer and issues a draw per batch, and then lines, trails, particles and
 * shapes are gathered as triangles in _lineVertices and drawn together. DrawCanvasMeshes refills
 * the same lists and draws them with a pixel projection. Initialise must succeed before any
 * drawing, and EndFrame must follow the last draw of a frame, as it frees mesh buffers that went
 * unused.
 */
#include "platform/render/gl/WorldPainter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemList.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/ShapeList.h"
#include "platform/render/Sprite.h"
#include "platform/render/SurfaceLook.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/SpriteRenderer.h"
#include "platform/render/gl/WorldShaderSources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIParticle.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Vantrel::Platform
{

namespace
{

// Layers are bit positions in the mask: layer 5 needs bit value 32, so a mask of 33 shows layers 0
// and 5. The range test keeps the shift within the 32 bits of an int.
bool Visible(const Component& component, int cullingMask)
{
    const int layer = component.gameObject().Layer();
    return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0;
}

} // namespace

WorldPainter::WorldPainter(const GlFunctions& gl, GlTextureCache& textures)
    : _gl(gl), _textures(textures), _lit(gl), _lines(gl)
{
}

void WorldPainter::DeleteBuffers(MeshBuffers& buffers)
{
    _gl.DeleteBuffers(1, &buffers.vbo);
    _gl.DeleteBuffers(1, &buffers.ibo);
    _gl.DeleteVertexArrays(1, &buffers.vao);
    buffers = MeshBuffers{};
}

// The context that owns these objects must still be current here.
WorldPainter::~WorldPainter()
{
    for (auto& levels : _meshes)
    {
        for (MeshBuffers& mesh : levels)
        {
            DeleteBuffers(mesh);
        }
    }
    for (auto& [id, uploaded] : _uploaded)
    {
        DeleteBuffers(uploaded.buffers);
    }
    _gl.DeleteBuffers(1, &_instanceVbo);
    _gl.DeleteBuffers(1, &_lineVbo);
    _gl.DeleteVertexArrays(1, &_lineVao);
}

// Builds both shader programs, then the vertex arrays for four primitive types at two levels of
// detail. The attribute numbers bound here are the ones used for the vertex arrays below and in
// PointInstanceAttributes and Upload; a change to one needs the others. On a failed build it
// returns before any buffer is made.
bool WorldPainter::Initialise(std::string& error)
{
    if (!_lit.Build(WorldShaderSources::MeshVertex, WorldShaderSources::MeshFragment,
                    {{0, "aPosition"},
                     {1, "aNormal"},
                     {2, "aUv"},
                     {3, "aModel0"},
                     {4, "aModel1"},
                     {5, "aModel2"},
                     {6, "aModel3"},
                     {7, "aColor"},
                     {8, "aUvRect"},
                     {9, "aLit"},
                     {10, "aTint"},
                     {11, "aExtrude"}},
                    error) ||
        !_lines.Build(WorldShaderSources::LineVertex, WorldShaderSources::LineFragment,
                      {{0, "aPosition"}, {1, "aColor"}}, error))
    {
        return false;
    }
    _gl.GenBuffers(1, &_instanceVbo);
    for (int slot = 0; slot < 8; ++slot)
    {
        // Slots 0 to 7 run through the types, with full detail at even and coarse at odd slots:
        // slot 5 is type 5 / 2 = 2, coarse.
        const int type = slot / 2;
        const auto detail = slot % 2 == 0 ? PrimitiveMeshes::Detail::Full : PrimitiveMeshes::Detail::Coarse;
        const PrimitiveMeshes::Mesh mesh = PrimitiveMeshes::Build(static_cast<PrimitiveType>(type), detail);
        MeshBuffers& buffers = _meshes[static_cast<std::size_t>(type)][static_cast<std::size_t>(slot % 2)];
        _gl.GenVertexArrays(1, &buffers.vao);
        _gl.GenBuffers(1, &buffers.vbo);
        _gl.GenBuffers(1, &buffers.ibo);
        _gl.BindVertexArray(buffers.vao);
        _gl.BindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
        _gl.BufferData(GL_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(PrimitiveMeshes::Vertex)),
                       mesh.vertices.data(), GL_STATIC_DRAW);
        _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ibo);
        _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                       mesh.indices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(PrimitiveMeshes::Vertex));
        _gl.EnableVertexAttribArray(0);
        _gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(offsetof(PrimitiveMeshes::Vertex, position)));
        _gl.EnableVertexAttribArray(1);
        _gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(offsetof(PrimitiveMeshes::Vertex, normal)));
        _gl.EnableVertexAttribArray(2);
        _gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(offsetof(PrimitiveMeshes::Vertex, uv)));
        _gl.BindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
        // Attributes 3 to 11 advance once per instance. Their pointers are left unset here because
        // they depend on where a batch starts; PointInstanceAttributes sets them before each draw.
        for (GLuint location = 3; location <= 11; ++location)
        {
            _gl.EnableVertexAttribArray(location);
            _gl.VertexAttribDivisor(location, 1);
        }
        buffers.indexCount = static_cast<GLsizei>(mesh.indices.size());
    }
    _gl.GenVertexArrays(1, &_lineVao);
    _gl.GenBuffers(1, &_lineVbo);
    _gl.BindVertexArray(_lineVao);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _lineVbo);
    _gl.EnableVertexAttribArray(0);
    _gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                            reinterpret_cast<void*>(offsetof(LineVertex, position)));
    _gl.EnableVertexAttribArray(1);
    _gl.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                            reinterpret_cast<void*>(offsetof(LineVertex, color)));
    _gl.BindVertexArray(0);
    _lit.Use();
    _gl.Uniform1i(_lit.Uniform("uTexture"), 0);
    return true;
}

// Turns a polyline into a strip of camera-facing quads and appends it to _lineVertices as separate
// triangles. Each point gets two vertices, offset by half the width to either side, so n points
// give (n - 1) * 6 vertices: 12 for three points. Fewer than two points have no direction and add
// nothing. Width and colour run evenly by point index, not by distance along the line.
void WorldPainter::AddRibbon(const std::vector<Vector3>& points, const Vector3& eye, float startWidth,
                             float endWidth, const Color& startColor, const Color& endColor)
{
    const std::size_t n = points.size();
    if (n < 2)
    {
        return;
    }
    std::vector<LineVertex> pairs;
    pairs.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i)
    {
        // The tangent spans both neighbours, so the shared edge at a bend lies between the two
        // directions; at the ends it uses the point itself and its one neighbour.
        const Vector3 ahead = points[std::min(i + 1, n - 1)];
        const Vector3 behind = points[i > 0 ? i - 1 : 0];
        Vector3 tangent = (ahead - behind).Normalized();
        Vector3 toEye = (eye - points[i]).Normalized();
        Vector3 side = Vector3::Cross(tangent, toEye).Normalized();
        const float f = static_cast<float>(i) / static_cast<float>(n - 1);
        // With five points and a width from 1 to 0, the middle point has f = 2 / 4 = 0.5 and half
        // = 0.25.
        const float half = (startWidth + (endWidth - startWidth) * f) * 0.5f;
        const Color c = Color::Lerp(startColor, endColor, f);
        const Vector3 a = points[i] + side * half;
        const Vector3 b = points[i] - side * half;
        pairs.push_back(LineVertex{{a.x, a.y, a.z}, {c.r, c.g, c.b, c.a}});
        pairs.push_back(LineVertex{{b.x, b.y, b.z}, {c.r, c.g, c.b, c.a}});
    }
    for (std::size_t i = 0; i + 1 < n; ++i)
    {
        const LineVertex& a = pairs[i * 2];
        const LineVertex& b = pairs[i * 2 + 1];
        const LineVertex& c = pairs[i * 2 + 2];
        const LineVertex& d = pairs[i * 2 + 3];
        _lineVertices.insert(_lineVertices.end(), {a, b, c, c, b, d});
    }
}

// Adds the particles of visible systems to _lineVertices. With a positive LengthScale a moving
// particle becomes a streak from a transparent tail behind it to its position; otherwise it is a
// square facing the camera. Size and colour are those of the system, the same for all its
// particles. Without a running engine or a particle list nothing is added.
void WorldPainter::AddParticles(const Camera& camera)
{
    Engine* engine = Engine::Current();
    const ParticleSystemList* systems = engine != nullptr ? ParticleSystemList::Find(*engine) : nullptr;
    if (systems == nullptr)
    {
        return;
    }
    const int mask = camera.CullingMask();
    const Transform& view = camera.transform();
    const Vector3 eye = view.Position();
    const Vector3 right = view.Right();
    const Vector3 up = view.Up();
    for (const ParticleSystem* system : systems->All())
    {
        // A canvas particle element shows its systems itself.
        if (system->ParticleCount() == 0 || !Visible(*system, mask) ||
            system->GetComponentInParent<UIParticle>(true) != nullptr)
        {
            continue;
        }
        const Transform& place = system->transform();
        const Color& c = system->StartColor();
        const float half = system->StartSize() * 0.5f;
        const Vector3 drift =
            system->VelocityOverLifetimeEnabled() ? system->VelocityOverLifetime() : Vector3::Zero();
        for (const Particle& particle : system->Particles())
        {
            const Vector3 at = place.TransformPoint(particle.Position);
            if (system->LengthScale() > 0.0f)
            {
                // Brought into world space, where the streak is laid out: a motion of (2, 0, 0)
                // with LengthScale 0.5 puts the tail one unit behind in x. A particle at rest has
                // no direction to stretch along and falls through to the square.
                const Vector3 motion = place.TransformDirection(particle.Velocity + drift);
                if (motion.SqrMagnitude() > 0.0f)
                {
                    const Color tail(c.r, c.g, c.b, 0.0f);
                    AddRibbon({at - motion * system->LengthScale(), at}, eye, half * 2.0f, half * 2.0f, tail,
                              c);
                    continue;
                }
            }
            const Vector3 corners[4] = {at - right * half - up * half, at + right * half - up * half,
                                        at - right * half + up * half, at + right * half + up * half};
            for (int index : {0, 1, 2, 2, 1, 3})
            {
                const Vector3& p = corners[index];
                _lineVertices.push_back(LineVertex{{p.x, p.y, p.z}, {c.r, c.g, c.b, c.a}});
            }
        }
    }
}

// Turns a solid arc into a triangle fan around its first point and other shapes into ribbons of
// constant width.
void WorldPainter::AddShapes(const Vector3& eye)
{
    Engine* engine = Engine::Current();
    const ShapeList* shapes = engine != nullptr ? ShapeList::Find(*engine) : nullptr;
    if (shapes == nullptr)
    {
        return;
    }
    // A line width of 1 is this many world units wide.
    constexpr float kUnitsPerLineWidth = 0.04f;
    for (const Shape& shape : shapes->Shapes())
    {
        const std::vector<Vector3> points = ShapeList::Points(shape);
        const Color& c = shape.Colour;
        if (shape.Kind != ShapeKind::SolidArc)
        {
            const float width = shape.LineWidth * kUnitsPerLineWidth;
            AddRibbon(points, eye, width, width, c, c);
            continue;
        }
        // A fan of n points has n - 2 triangles: five points give (0, 1, 2), (0, 2, 3) and (0, 3,
        // 4). Writing the bound as i + 1 < size avoids an unsigned wrap when there are no points.
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
        {
            for (const Vector3& p : {points[0], points[i], points[i + 1]})
            {
                _lineVertices.push_back(LineVertex{{p.x, p.y, p.z}, {c.r, c.g, c.b, c.a}});
            }
        }
    }
}

// Looks for a texture published under one of the names the material samples. The first name with a
// non-zero texture wins; 0 means none, and AddMesh then uses the renderer's own texture.
GLuint WorldPainter::PublishedTexture(const Material* material) const
{
    if (material == nullptr || !_globalTextures)
    {
        return 0;
    }
    for (const std::string& name : material->SampledTextures())
    {
        if (const GLuint published = _globalTextures(name); published != 0)
        {
            return published;
        }
    }
    return 0;
}

// Turns one renderer into instance data and files it for DrawMeshes: meshes from a MeshFilter go
// to _filterDraws, primitives into _batches. Both AddMeshes and DrawCanvasMeshes call it; place
// carries what differs between them, namely depth, level of detail, group alpha and the size of a
// unit.
void WorldPainter::AddMesh(const MeshRenderer& renderer, const Matrix4x4& model, const ShaderGlobals* globals,
                           const MeshPlace& place)
{
    SurfaceLook look = SurfaceLook::Of(renderer.MaterialForDrawing(), globals);
    // A fading group forces blending even on an opaque material: base alpha 1 with group alpha 0.5
    // becomes 0.5.
    if (place.alpha < 1.0f)
    {
        look.base.a *= place.alpha;
        look.transparent = true;
    }
    MeshInstance instance{};
    std::memcpy(instance.model, model.m.data(), sizeof(instance.model));
    const Color& c = look.base;
    instance.color[0] = c.r;
    instance.color[1] = c.g;
    instance.color[2] = c.b;
    instance.color[3] = c.a;
    instance.tint[0] = look.tint.r;
    instance.tint[1] = look.tint.g;
    instance.tint[2] = look.tint.b;
    instance.tint[3] = look.tint.a;
    instance.uvRect[2] = 1.0f;
    instance.uvRect[3] = 1.0f;
    instance.lit = renderer.Lit() ? 1.0f : 0.0f;
    GLuint texture = PublishedTexture(renderer.MaterialForDrawing());
    if (texture != 0)
    {
        // Takes precedence over Lit(): 0 is unlit, 1 lit, and 2 marks a published texture.
        instance.lit = 2.0f;
    }
    else
    {
        texture = _textures.Get(renderer.Texture());
    }
    if (const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
        filter != nullptr && filter->SharedMesh())
    {
        // Filter meshes skip the batches, so the transparency order and outline handling below do
        // not apply to them.
        _filterDraws.push_back(FilterDraw{filter->SharedMesh(), instance, texture});
        return;
    }
    const float* m = model.m.data();
    // Determinant of the upper 3x3 part of the column-major matrix. It is negative when the model
    // mirrors the mesh, as a scale of (-1, 1, 1) does, which reverses the winding and needs a
    // different culled face.
    const float determinant = m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
                              m[8] * (m[1] * m[6] - m[5] * m[2]);
    const bool closed = renderer.Mesh() != PrimitiveType::Quad;
    const MeshBatchKey key{renderer.Mesh(), place.coarse, texture, closed, determinant < 0.0f, false};

    // Only closed meshes have a shell to show as an outline.
    MeshInstance outline{};
    if (closed && look.HasOutline())
    {
        std::memcpy(outline.model, instance.model, sizeof(outline.model));
        outline.color[0] = look.outline.r;
        outline.color[1] = look.outline.g;
        outline.color[2] = look.outline.b;
        // base.a already includes the group alpha, so an outline fades with its mesh: an outline
        // alpha of 0.8 and a base alpha of 0.5 give 0.4. Opaque meshes get an opaque outline.
        outline.color[3] = look.transparent ? look.outline.a * look.base.a : 1.0f;
        outline.uvRect[2] = 1.0f;
        outline.uvRect[3] = 1.0f;
        outline.extrude = look.outlineWidth * place.unitScale;
    }
    MeshBatchKey outlineKey = key;
    if (outline.extrude > 0.0f)
    {
        outlineKey.texture = _textures.Get(nullptr);
        outlineKey.outline = true;
    }
    if (look.transparent)
    {
        _batches.AddTransparent(look.queue, place.depth, key, instance, outlineKey, outline);
        return;
    }
    _batches.AddOpaque(key, instance);
    if (outline.extrude > 0.0f)
    {
        _batches.AddOpaque(outlineKey, outline);
    }
}

// Collects visible mesh and sprite renderers for the camera. Meshes get a depth along the view
// direction, not the straight distance to the eye. Meshes on a canvas are left out so that they
// are not drawn here as well.
void WorldPainter::AddMeshes(const Camera& camera)
{
    const int mask = camera.CullingMask();
    const Vector3 eyePosition = camera.transform().Position();
    const Vector3 eyeForward = camera.transform().Forward();
    // Pixels per world unit at distance 1 along the view.
    const float pixelsAtUnitDistance =
        camera.Orthographic() ? 0.0f
                              : static_cast<float>(camera.PixelHeight()) /
                                    (2.0f * std::tan(camera.FieldOfView() * 0.5f * 3.14159265f / 180.0f));
    Engine* engine = Engine::Current();
    const ShaderGlobals* globals = engine != nullptr ? ShaderGlobals::Find(*engine) : nullptr;

    for (const MeshRenderer* renderer : MeshRenderer::All())
    {
        // A canvas draws the meshes placed in its tree among its graphics.
        if (!Visible(*renderer, mask) || Canvas::MeshCanvasOf(*renderer) != nullptr)
        {
            continue;
        }
        const Matrix4x4 model = renderer->transform().LocalToWorldMatrix();
        const Vector3 position(model.m[12], model.m[13], model.m[14]);
        const float depth = Vector3::Dot(position - eyePosition, eyeForward);
        bool coarse = false;
        if ((renderer->Mesh() == PrimitiveType::Sphere || renderer->Mesh() == PrimitiveType::Capsule) &&
            pixelsAtUnitDistance > 0.0f)
        {
            const Vector3 scale = renderer->transform().LossyScale();
            const float size = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
            // At 1080 pixels and a 60 degree field of view, pixelsAtUnitDistance is 1080 / (2 *
            // 0.577) = 935, so a sphere of scale 1 at depth 10 counts as about 94 pixels. It is 0
            // for an orthographic camera, which keeps full detail, and depth > 0 guards the
            // division for objects at or behind the eye.
            coarse = depth > 0.0f && size * pixelsAtUnitDistance / depth < _coarseBelowPixels;
        }
        AddMesh(*renderer, model, globals, MeshPlace{depth, coarse, 1.0f, 1.0f});
    }
    for (const SpriteRenderer* renderer : SpriteRenderer::All())
    {
        const auto& sprite = renderer->Sprite();
        if (!sprite || !sprite->Texture() || !Visible(*renderer, mask))
        {
            continue;
        }
        const Vector2 size = sprite->WorldSize();
        const Vector2 pivot = sprite->NormalizedPivot();
        const float sx = renderer->FlipX() ? -size.x : size.x;
        const float sy = renderer->FlipY() ? -size.y : size.y;
        // Scales the quad to the sprite and shifts it so that the pivot lands on the object's
        // origin. With width 2 and pivot x 0 the shift is 0.5 * 2 = 1. Flipped, sx is -2 and the
        // shift -1, so the sprite mirrors about its pivot.
        const Matrix4x4 local =
            Matrix4x4::Translate(Vector3((0.5f - pivot.x) * sx, (0.5f - pivot.y) * sy, 0.0f)) *
            Matrix4x4::Scale(Vector3(sx, sy, 1.0f));
        const Matrix4x4 model = renderer->transform().LocalToWorldMatrix() * local;
        MeshInstance instance{};
        std::memcpy(instance.model, model.m.data(), sizeof(instance.model));
        const Color& c = renderer->GetColor();
        instance.color[0] = c.r;
        instance.color[1] = c.g;
        instance.color[2] = c.b;
        instance.color[3] = c.a;
        const auto& texture = *sprite->Texture();
        const Rect& r = sprite->Rect();
        const float tw = static_cast<float>(texture.Width());
        const float th = static_cast<float>(texture.Height());
        // Pixel rectangle to texture fractions: x 64 and width 32 in a 256 pixel wide texture give
        // 0.25 and 0.125.
        instance.uvRect[0] = r.x / tw;
        instance.uvRect[1] = r.y / th;
        instance.uvRect[2] = r.width / tw;
        instance.uvRect[3] = r.height / th;
        instance.lit = 0.0f;
        // Culling is off for sprites, so a flip, which reverses the winding, does not hide them.
        _batches.AddOpaque(
            MeshBatchKey{PrimitiveType::Quad, false, _textures.Get(sprite->Texture()), false, false, false},
            instance);
    }
}

// Uploads the instances collected so far and draws them. They are packed in draw order, batches
// first and filter meshes after, so a running offset is enough to find each batch: batches of 3
// and 5 instances start at 0 and 3, and filter meshes at 8. The caller sets depth, blending and
// the active texture unit beforehand; culling is set here.
void WorldPainter::DrawMeshes(const Matrix4x4& viewProjection, const Vector3& sun)
{
    const std::vector<const MeshBatch*>& ordered = _batches.Ordered();
    _packed.clear();
    for (const MeshBatch* batch : ordered)
    {
        _packed.insert(_packed.end(), batch->instances.begin(), batch->instances.end());
    }
    const std::size_t firstFilterInstance = _packed.size();
    for (const FilterDraw& draw : _filterDraws)
    {
        _packed.push_back(draw.instance);
    }
    if (_packed.empty())
    {
        return;
    }
    _gl.BindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const std::size_t bytes = _packed.size() * sizeof(MeshInstance);
    // The buffer only grows, to twice the need, so small increases don't reallocate: 3000 bytes
    // over a capacity of 2000 allocates 6000.
    if (bytes > _instanceCapacity)
    {
        _instanceCapacity = bytes * 2;
        _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    _gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _packed.data());
    _lit.Use();
    _gl.UniformMatrix4fv(_lit.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    _gl.Uniform3f(_lit.Uniform("uSun"), sun.x, sun.y, sun.z);
    _gl.Uniform2f(_lit.Uniform("uScreenOrigin"), _screen.x, _screen.y);
    _gl.Uniform2f(_lit.Uniform("uScreenSize"), _screen.width > 0.0f ? _screen.width : 1.0f,
                  _screen.height > 0.0f ? _screen.height : 1.0f);
    std::size_t first = 0;
    for (const MeshBatch* batch : ordered)
    {
        const MeshBatchKey& key = batch->key;
        const MeshBuffers& mesh = _meshes[static_cast<std::size_t>(key.mesh)][key.coarse ? 1 : 0];
        _gl.BindVertexArray(mesh.vao);
        PointInstanceAttributes(first);
        _gl.BindTexture(GL_TEXTURE_2D, key.texture);
        if (key.cull)
        {
            // Seen through the camera (whose space flips the world's handedness), outer faces wind
            // counter-clockwise; a mirrored instance's wind the other way. A shell shows its inner faces.
            _gl.Enable(GL_CULL_FACE);
            // The two flags cancel out: a mirrored outline is true != true, so it culls back faces
            // like a plain mesh.
            _gl.CullFace(key.mirrored != key.outline ? GL_FRONT : GL_BACK);
        }
        else
        {
            _gl.Disable(GL_CULL_FACE);
        }
        _gl.DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                  static_cast<GLsizei>(batch->instances.size()));
        first += batch->instances.size();
        ++_drawCount;
    }
    DrawFilterMeshes(firstFilterInstance);
    _instanceCount = _packed.size();
}

// Points attributes 3 to 11 of the bound vertex array at a given instance. OpenGL 3.3 has no
// base-instance draw, so the byte offset moves instead. The pointers belong to the vertex array,
// so it must be bound first, and each takes the buffer bound to GL_ARRAY_BUFFER at the call.
void WorldPainter::PointInstanceAttributes(std::size_t firstInstance)
{
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    _gl.BindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const std::size_t base = firstInstance * sizeof(MeshInstance);
    for (GLuint column = 0; column < 4; ++column)
    {
        _gl.VertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
    }
    _gl.VertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(MeshInstance, color)));
    _gl.VertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(MeshInstance, uvRect)));
    _gl.VertexAttribPointer(9, 1, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(MeshInstance, lit)));
    _gl.VertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(MeshInstance, tint)));
    _gl.VertexAttribPointer(11, 1, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(base + offsetof(MeshInstance, extrude)));
}

// Returns GPU buffers for a mesh, uploading only when it is new or its version changed. Entries
// are keyed by mesh id and marked used, which keeps them through the next EndFrame. A changed mesh
// keeps its buffer names and gets new contents.
const WorldPainter::MeshBuffers& WorldPainter::Upload(const Mesh& mesh)
{
    UploadedMesh& uploaded = _uploaded[mesh.Id()];
    uploaded.used = true;
    if (uploaded.buffers.vao != 0 && uploaded.version == mesh.Version())
    {
        return uploaded.buffers;
    }
    MeshBuffers& buffers = uploaded.buffers;
    if (buffers.vao == 0)
    {
        _gl.GenVertexArrays(1, &buffers.vao);
        _gl.GenBuffers(1, &buffers.vbo);
        _gl.GenBuffers(1, &buffers.ibo);
    }
    std::vector<PrimitiveMeshes::Vertex> vertices(mesh.Vertices().size());
    // Normals and Uv are read at every vertex index, so they must be at least as long as Vertices.
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        const Vector3& p = mesh.Vertices()[i];
        const Vector3& n = mesh.Normals()[i];
        const Vector2& uv = mesh.Uv()[i];
        vertices[i] = PrimitiveMeshes::Vertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}};
    }
    std::vector<std::uint32_t> indices;
    // All submeshes are joined into one index list, since the mesh is drawn in one call with one
    // texture.
    for (std::size_t subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
    {
        const auto& triangles = mesh.GetTriangles(subMesh);
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    _gl.BindVertexArray(buffers.vao);
    _gl.BindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
    _gl.BufferData(GL_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(vertices.size() * sizeof(PrimitiveMeshes::Vertex)),
                   vertices.data(), GL_STATIC_DRAW);
    _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ibo);
    _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(PrimitiveMeshes::Vertex));
    _gl.EnableVertexAttribArray(0);
    _gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(PrimitiveMeshes::Vertex, position)));
    _gl.EnableVertexAttribArray(1);
    _gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(PrimitiveMeshes::Vertex, normal)));
    _gl.EnableVertexAttribArray(2);
    _gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(PrimitiveMeshes::Vertex, uv)));
    _gl.BindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    for (GLuint location = 3; location <= 11; ++location)
    {
        _gl.EnableVertexAttribArray(location);
        _gl.VertexAttribDivisor(location, 1);
    }
    buffers.indexCount = static_cast<GLsizei>(indices.size());
    uploaded.version = mesh.Version();
    return buffers;
}

// Draws each filter mesh by itself, in the order collected. Entry i has its instance at
// firstInstance + i, so a skipped empty mesh does not shift those after it.
void WorldPainter::DrawFilterMeshes(std::size_t firstInstance)
{
    // Merged and edited meshes need not be closed, so both sides are drawn.
    _gl.Disable(GL_CULL_FACE);
    for (std::size_t i = 0; i < _filterDraws.size(); ++i)
    {
        const FilterDraw& draw = _filterDraws[i];
        const MeshBuffers& buffers = Upload(*draw.mesh);
        if (buffers.indexCount == 0)
        {
            continue;
        }
        _gl.BindVertexArray(buffers.vao);
        PointInstanceAttributes(firstInstance + i);
        _gl.BindTexture(GL_TEXTURE_2D, draw.texture);
        _gl.DrawElementsInstanced(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr, 1);
        ++_drawCount;
    }
}

// Closes the frame after its cameras and canvases are drawn. A mesh drawn in frame 1 survives that
// EndFrame with its mark cleared; if frame 2 does not draw it, the second call frees its buffers.
// Calling this between two cameras would free and upload again meshes that only one of them shows.
void WorldPainter::EndFrame()
{
    _lastCanvasInstanceCount = _canvasInstanceCount;
    _canvasInstanceCount = 0;
    for (auto it = _uploaded.begin(); it != _uploaded.end();)
    {
        if (!it->second.used)
        {
            DeleteBuffers(it->second.buffers);
            it = _uploaded.erase(it);
        }
        else
        {
            it->second.used = false;
            ++it;
        }
    }
}

// Restarts the counts and lists, so the figures describe the last camera drawn. Meshes go first
// and write depth; ribbons, particles and shapes follow, tested against that depth. The caller
// binds the target and sets the viewport, as nothing here does.
void WorldPainter::Draw(const Camera& camera)
{
    _instanceCount = 0;
    _drawCount = 0;
    _batches.Clear();
    _filterDraws.clear();
    _screen = camera.PixelRect();
    AddMeshes(camera);
    const int mask = camera.CullingMask();
    const Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();

    _gl.Enable(GL_DEPTH_TEST);
    _gl.DepthFunc(GL_LEQUAL);
    _gl.DepthMask(GL_TRUE);
    _gl.Disable(GL_CULL_FACE);
    _gl.Enable(GL_BLEND);
    // Colour blends by source alpha, while alpha accumulates with factor ONE: 0.5 over 0.5 leaves
    // 0.5 + 0.5 * 0.5 = 0.75, the combined coverage.
    _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _gl.ActiveTexture(GL_TEXTURE0);
    DrawMeshes(viewProjection, _sun);

    // Ribbons face the camera.
    _lineVertices.clear();
    const Vector3 eye = camera.transform().Position();
    for (const LineRenderer* line : LineRenderer::All())
    {
        if (Visible(*line, mask))
        {
            const Color base = SurfaceLook::Of(line->MaterialForDrawing(), nullptr).base;
            AddRibbon(line->WorldPositions(), eye, line->StartWidth(), line->EndWidth(),
                      line->StartColor() * base, line->EndColor() * base);
        }
    }
    for (const TrailRenderer* trail : TrailRenderer::All())
    {
        if (!Visible(*trail, mask) || trail->Points().size() < 2)
        {
            continue;
        }
        std::vector<Vector3> points;
        points.reserve(trail->Points().size());
        for (const auto& point : trail->Points())
        {
            points.push_back(point.Position);
        }
        // Oldest first: the end values at the oldest point, the start values at the newest.
        AddRibbon(points, eye, trail->EndWidth(), trail->StartWidth(), trail->EndColor(),
                  trail->StartColor());
    }
    AddParticles(camera);
    AddShapes(eye);
    if (!_lineVertices.empty())
    {
        // Ribbons are tested against depth but don't write it, so overlapping ones blend instead
        // of cutting each other off. Depth writes come back on afterwards, since clearing the
        // depth buffer also obeys the mask.
        _gl.DepthMask(GL_FALSE);
        _lines.Use();
        _gl.UniformMatrix4fv(_lines.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
        _gl.BindVertexArray(_lineVao);
        _gl.BindBuffer(GL_ARRAY_BUFFER, _lineVbo);
        const std::size_t bytes = _lineVertices.size() * sizeof(LineVertex);
        if (bytes > _lineCapacity)
        {
            _lineCapacity = bytes * 2;
            _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_lineCapacity), nullptr, GL_STREAM_DRAW);
        }
        _gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _lineVertices.data());
        _gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_lineVertices.size()));
        ++_drawCount;
        _gl.DepthMask(GL_TRUE);
    }
    _gl.Disable(GL_CULL_FACE);
    _gl.BindVertexArray(0);
}

// Draws a run of canvas meshes in pixel coordinates, with their own depth, over what the target
// holds. Those that would not show are dropped first: a renderer that is gone, zero group alpha or
// an empty clip. If none remain it returns before the depth buffer is cleared.
void WorldPainter::DrawCanvasMeshes(std::span<const CanvasMesh> meshes, int targetWidth, int targetHeight)
{
    if (targetWidth <= 0 || targetHeight <= 0)
    {
        return;
    }
    // The world's figures stay those of the last camera.
    const std::size_t instances = _instanceCount;
    const std::size_t draws = _drawCount;
    _batches.Clear();
    _filterDraws.clear();
    _screen = Rect(0.0f, 0.0f, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    Engine* engine = Engine::Current();
    const ShaderGlobals* globals = engine != nullptr ? ShaderGlobals::Find(*engine) : nullptr;
    // The meshes of a run stand under the same masks.
    std::size_t drawn = 0;
    for (const CanvasMesh& mesh : meshes)
    {
        const MeshRenderer* renderer = mesh.renderer.Get();
        if (renderer == nullptr || mesh.groupAlpha <= 0.0f ||
            (mesh.clipped && (mesh.clip.width <= 0.0f || mesh.clip.height <= 0.0f)))
        {
            continue;
        }
        AddMesh(*renderer, mesh.pixels, globals,
                MeshPlace{mesh.pixels.m[14], false, mesh.groupAlpha, mesh.unitPixels});
        ++drawn;
    }
    if (drawn == 0)
    {
        return;
    }
    // The first mesh's clip stands for the whole run, so a caller must not mix clips in one call.
    const bool clipped = meshes.front().clipped;
    const Rect clip = meshes.front().clip;
    // Pixels to clip space; z (away from the viewer) within the depth range.
    Matrix4x4 projection = Matrix4x4::Identity();
    // Maps 0 to targetWidth onto -1 to 1: at a width of 800, x = 600 gives 600 * 2 / 800 - 1 =
    // 0.5. A z within kCanvasDepthRange either way stays inside the clip volume.
    projection.m[0] = 2.0f / static_cast<float>(targetWidth);
    projection.m[5] = 2.0f / static_cast<float>(targetHeight);
    projection.m[10] = 1.0f / kCanvasDepthRange;
    projection.m[12] = -1.0f;
    projection.m[13] = -1.0f;

    // Enabled before the clear, which obeys the scissor box, so depth outside the clip is kept.
    _gl.Enable(GL_SCISSOR_TEST);
    if (clipped)
    {
        const int x = static_cast<int>(std::floor(clip.x));
        const int y = static_cast<int>(std::floor(clip.y));
        // Rounds outwards so partly covered pixels stay: x 10.4 and width 20.2 give 10 and
        // ceil(30.6) - 10 = 21.
        const int w = static_cast<int>(std::ceil(clip.x + clip.width)) - x;
        const int h = static_cast<int>(std::ceil(clip.y + clip.height)) - y;
        _gl.Scissor(x, y, std::max(0, w), std::max(0, h));
    }
    else
    {
        _gl.Scissor(0, 0, targetWidth, targetHeight);
    }
    // The meshes are hidden only by each other, not by the world drawn under the canvas.
    _gl.DepthMask(GL_TRUE);
    _gl.ClearDepth(1.0);
    _gl.Clear(GL_DEPTH_BUFFER_BIT);
    if (!clipped)
    {
        _gl.Disable(GL_SCISSOR_TEST);
    }
    _gl.Enable(GL_DEPTH_TEST);
    _gl.DepthFunc(GL_LEQUAL);
    _gl.Disable(GL_CULL_FACE);
    _gl.Enable(GL_BLEND);
    _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _gl.ActiveTexture(GL_TEXTURE0);
    DrawMeshes(projection, kCanvasSun);
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.Disable(GL_CULL_FACE);
    _gl.Disable(GL_DEPTH_TEST);
    _gl.BindVertexArray(0);
    _canvasInstanceCount += _packed.size();
    // DrawMeshes overwrote or advanced both counters, so the saved camera values go back.
    _instanceCount = instances;
    _drawCount = draws;
}

} // namespace Vantrel::Platform
