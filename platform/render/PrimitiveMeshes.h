#pragma once

#include "platform/render/PrimitiveType.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Platform
{

// The vertices (position, normal, texture coordinate) and triangles of the built-in meshes: a unit cube and
// a sphere of diameter 1 centred on the origin, a capsule of diameter 1 and height 2 along y, and a unit quad
// in the x-y plane facing -z.
class PrimitiveMeshes
{
public:
    struct Vertex
    {
        float position[3];
        float normal[3];
        float uv[2];
    };
    struct Mesh
    {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    // Round meshes come in two levels of detail: the full one and a coarse one for far objects.
    enum class Detail
    {
        Full = 0,
        Coarse = 1,
    };

    PrimitiveMeshes() = delete;
    static Mesh Build(PrimitiveType type, Detail detail = Detail::Full);
};

} // namespace Vantrel::Platform
