#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/PrimitiveType.h"
#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/MeshBatches.h"
#include "platform/render/gl/MeshInstance.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

class Camera;
class Material;
class GlTextureCache;
class Mesh;
struct Color;
struct Matrix4x4;

// Draws what a camera sees of the world: the built-in meshes of the mesh renderers (instanced, one draw per
// mesh and texture) or the mesh of the object's mesh filter (one draw each, uploaded once per mesh version)
// with the look of their material (SurfaceLook: base colour, outline shell, flat tint, and transparency in
// the late queues, drawn after the opaque meshes, farthest first), the sprites of the sprite renderers, the
// ribbons of line and trail renderers (their colours times their material's base colour) and the particles of
// particle systems (camera-facing squares or streaks of their start colour), for the objects
// on the layers of the camera's culling mask. Global shader values come from the current engine's
// ShaderGlobals.
class WorldPainter
{
public:
    WorldPainter(const GlFunctions& gl, GlTextureCache& textures);
    ~WorldPainter();
    WorldPainter(const WorldPainter&) = delete;
    WorldPainter& operator=(const WorldPainter&) = delete;

    bool Initialise(std::string& error);
    // Into the current viewport (the camera's), over what is there.
    void Draw(const Camera& camera);

    // Where a mesh whose material samples a published texture (Material::SampleTexture) gets it: the GL
    // texture of the name, 0 when none is published. Such a mesh shows the texture where it lies on the
    // camera's rectangle, unlit and tinted by its colour: the picture of the passes last run, as the camera's
    // own passes run after its world is drawn.
    void SetGlobalTextureSource(std::function<GLuint(std::string_view name)> source)
    {
        _globalTextures = std::move(source);
    }

    // The direction sunlight travels (world space).
    void SetSunDirection(const Vector3& direction) { _sun = direction.Normalized(); }
    // Round meshes that cover fewer screen pixels than this (their diameter) are drawn coarse.
    void SetCoarseBelowPixels(float pixels) { _coarseBelowPixels = pixels; }
    std::size_t LastInstanceCount() const { return _instanceCount; }
    std::size_t LastDrawCount() const { return _drawCount; }

private:
    struct MeshBuffers
    {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei indexCount = 0;
    };
    // A mesh filter's mesh as uploaded, with the version it was uploaded at.
    struct UploadedMesh
    {
        MeshBuffers buffers;
        std::uint64_t version = 0;
        bool used = false;
    };
    struct FilterDraw
    {
        std::shared_ptr<const Mesh> mesh;
        MeshInstance instance;
        GLuint texture = 0;
    };
    struct LineVertex
    {
        float position[3];
        float color[4];
    };

    void AddMeshes(const Camera& camera);
    GLuint PublishedTexture(const Material* material) const;
    // The live particles of the enabled systems the camera sees (not those a canvas element shows).
    void AddParticles(const Camera& camera);
    // The engine's immediate-mode shapes: outlines as ribbons, solid arcs as fans.
    void AddShapes(const Vector3& eye);
    void DrawMeshes(const Matrix4x4& viewProjection);
    void DrawFilterMeshes(std::size_t firstInstance);
    const MeshBuffers& Upload(const Mesh& mesh);
    void PointInstanceAttributes(std::size_t firstInstance);
    void DeleteBuffers(MeshBuffers& buffers);
    void AddRibbon(const std::vector<Vector3>& points, const Vector3& eye, float startWidth, float endWidth,
                   const Color& startColor, const Color& endColor);

    const GlFunctions& _gl;
    GlTextureCache& _textures;
    GlShader _lit;
    GlShader _lines;
    // Per mesh type, the full and the coarse level of detail.
    std::array<std::array<MeshBuffers, 2>, 4> _meshes{};
    GLuint _instanceVbo = 0;
    std::size_t _instanceCapacity = 0;
    GLuint _lineVao = 0;
    GLuint _lineVbo = 0;
    std::size_t _lineCapacity = 0;
    MeshBatches _batches;
    std::vector<FilterDraw> _filterDraws;
    std::unordered_map<std::uint64_t, UploadedMesh> _uploaded;
    std::vector<MeshInstance> _packed;
    std::vector<LineVertex> _lineVertices;
    Vector3 _sun = Vector3(0.35f, -1.0f, 0.55f).Normalized();
    float _coarseBelowPixels = 48.0f;
    std::function<GLuint(std::string_view)> _globalTextures;
    Rect _screen;
    std::size_t _instanceCount = 0;
    std::size_t _drawCount = 0;
};

} // namespace Vantrel::Platform
