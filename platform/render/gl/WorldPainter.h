#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/PrimitiveType.h"

#include <array>
#include <vector>

namespace Vantrel::Platform
{

class Camera;
class GlTextureCache;
struct Color;

// Draws what a camera sees of the world: the built-in meshes of the mesh renderers (instanced, one draw per
// mesh and texture), the sprites of the sprite renderers, and the ribbons of line and trail renderers, for
// the objects on the layers of the camera's culling mask.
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

    // The direction sunlight travels (world space).
    void SetSunDirection(const Vector3& direction) { _sun = direction.Normalized(); }
    // Round meshes that cover fewer screen pixels than this (their diameter) are drawn coarse.
    void SetCoarseBelowPixels(float pixels) { _coarseBelowPixels = pixels; }
    std::size_t LastInstanceCount() const { return _instanceCount; }
    std::size_t LastDrawCount() const { return _drawCount; }

private:
    struct Instance
    {
        float model[16];
        float color[4];
        float uvRect[4];
        float lit;
    };
    struct MeshBuffers
    {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei indexCount = 0;
    };
    struct Group
    {
        PrimitiveType mesh = PrimitiveType::Cube;
        bool coarse = false;
        GLuint texture = 0;
        // Faces away from the camera are skipped: closed meshes; mirrored ones (negative scale) turn inside
        // out.
        bool cull = false;
        bool mirrored = false;
        std::vector<Instance> instances;
    };
    struct LineVertex
    {
        float position[3];
        float color[4];
    };

    Group& GroupFor(PrimitiveType mesh, bool coarse, GLuint texture, bool cull, bool mirrored);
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
    std::vector<Group> _groups;
    std::vector<Instance> _packed;
    std::vector<LineVertex> _lineVertices;
    Vector3 _sun = Vector3(0.35f, -1.0f, 0.55f).Normalized();
    float _coarseBelowPixels = 48.0f;
    std::size_t _instanceCount = 0;
    std::size_t _drawCount = 0;
};

} // namespace Vantrel::Platform
