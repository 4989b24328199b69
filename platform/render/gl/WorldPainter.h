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
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

class Camera;
class Material;
class MeshRenderer;
class ShaderGlobals;
class GlTextureCache;
class Mesh;
struct CanvasMesh;
struct Color;
struct Matrix4x4;

// Draws what a camera sees of the world: the built-in meshes of the mesh renderers (instanced, one draw per
// mesh and texture) or the mesh of the object's mesh filter (one draw each, uploaded once per mesh version)
// with the look of their material (SurfaceLook: base colour, outline shell, flat tint, and transparency in
// the late queues, drawn after the opaque meshes, farthest first), the sprites of the sprite renderers, the
// ribbons of line and trail renderers (their colours times their material's base colour) and the particles of
// particle systems (camera-facing squares or streaks of their start colour), for the objects
// on the layers of the camera's culling mask, but for the mesh renderers a canvas draws
// (Canvas::MeshCanvasOf). Global shader values come from the current engine's ShaderGlobals.
//
// A canvas's meshes are drawn with the same looks (full detail, their outlines as wide as in the world when
// one mesh unit is one world unit, faded by their canvas groups) into the canvas's pixel space, seen straight
// on, lit by a light from above and in front of the viewer.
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
    // One run of a canvas's meshes under the same masks over a target of the given size (the viewport
    // covering it): depth tested among themselves only (the depth buffer is cleared under them first), within
    // their masks' rectangle.
    void DrawCanvasMeshes(std::span<const CanvasMesh> meshes, int targetWidth, int targetHeight);
    // Lets go of the uploaded meshes of mesh filters that no draw used since the last call; once a frame.
    void EndFrame();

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
    // The canvas meshes drawn in the frame before the last EndFrame (outlines counted).
    std::size_t LastCanvasInstanceCount() const { return _lastCanvasInstanceCount; }

    // How far in front of and behind the canvas's plane a canvas mesh may reach (canvas pixels).
    static constexpr float kCanvasDepthRange = 20000.0f;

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

    // Where a mesh stands for drawing: its depth along the view (ordering transparent meshes), whether its
    // coarse level of detail shows, its canvas groups' alpha, and the size of a world unit in its space
    // (outline widths).
    struct MeshPlace
    {
        float depth = 0.0f;
        bool coarse = false;
        float alpha = 1.0f;
        float unitScale = 1.0f;
    };
    // The light of canvas meshes (the direction it travels, canvas space: x right, y up, z away).
    static constexpr Vector3 kCanvasSun{0.3f, -0.5f, 0.81f};

    void AddMesh(const MeshRenderer& renderer, const Matrix4x4& model, const ShaderGlobals* globals,
                 const MeshPlace& place);
    void AddMeshes(const Camera& camera);
    GLuint PublishedTexture(const Material* material) const;
    // The live particles of the enabled systems the camera sees (not those a canvas element shows).
    void AddParticles(const Camera& camera);
    // The engine's immediate-mode shapes: outlines as ribbons, solid arcs as fans.
    void AddShapes(const Vector3& eye);
    void DrawMeshes(const Matrix4x4& viewProjection, const Vector3& sun);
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
    std::size_t _canvasInstanceCount = 0;
    std::size_t _lastCanvasInstanceCount = 0;
};

} // namespace Vantrel::Platform
