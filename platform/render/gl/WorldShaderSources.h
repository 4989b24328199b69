#pragma once

namespace Vantrel::Platform
{

// The GLSL sources of the world painter's two programs: instanced built-in meshes (lit or flat, textured,
// tinted, and pushed outwards for outline shells) and camera-facing ribbons.
struct WorldShaderSources
{
    static const char* const MeshVertex;
    static const char* const MeshFragment;
    static const char* const LineVertex;
    static const char* const LineFragment;
};

} // namespace Vantrel::Platform
