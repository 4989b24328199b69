/*
 * Generates vertices and triangle indices for the built-in shapes, centred on the origin. Build
 * picks the shape and turns the detail level into ring and segment counts, which only the sphere
 * and capsule use. Cube, RoundBody and Quad wind their triangles the same way: the cross product
 * of a triangle's first two edges points against the normal.
 */
#include "platform/render/PrimitiveMeshes.h"

#include <cmath>
#include <numbers>

namespace Vantrel::Platform
{

namespace
{

using Mesh = PrimitiveMeshes::Mesh;
using Vertex = PrimitiveMeshes::Vertex;

Mesh Cube()
{
    Mesh mesh;
    // Each face: normal, and two axes spanning it.
    struct Face
    {
        float n[3];
        float u[3];
        float v[3];
    };
    // For each face u cross v is minus n; a new axis pair must keep this or that face's winding
    // flips.
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces)
    {
        // Faces share no vertices, since each needs its own flat normal, giving 24 in total. The
        // base offsets the face's indices past the earlier ones.
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners)
        {
            Vertex v{};
            for (int i = 0; i < 3; ++i)
            {
                // For the first face, corner (-1, -1) gives n - u - v = (1, -1, -1), halved to
                // (0.5, -0.5, -0.5).
                v.position[i] = 0.5f * (f.n[i] + c[0] * f.u[i] + c[1] * f.v[i]);
                v.normal[i] = f.n[i];
            }
            v.uv[0] = (c[0] + 1.0f) * 0.5f;
            v.uv[1] = (c[1] + 1.0f) * 0.5f;
            mesh.vertices.push_back(v);
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

// Rings of a sphere of radius 0.5; with `stretch` the upper half moves up and the lower half down by it (a
// capsule).
Mesh RoundBody(float stretch, int kRings, int kSegments)
{
    // kRings: latitude steps, pole to pole (even, so that the equator is a ring); kSegments: longitude steps.
    constexpr float kPi = std::numbers::pi_v<float>;
    Mesh mesh;
    auto addRing = [&](int ring, float shift)
    {
        const float theta = kPi * static_cast<float>(ring) / kRings; // 0 at the top
        const float y = std::cos(theta);
        const float r = std::sin(theta);
        // The last vertex repeats the first one's place with u = 1 instead of 0, so the texture
        // closes at the seam without running backwards.
        for (int s = 0; s <= kSegments; ++s)
        {
            const float phi = 2.0f * kPi * static_cast<float>(s) / kSegments;
            Vertex v{};
            v.normal[0] = r * std::cos(phi);
            v.normal[1] = y;
            v.normal[2] = r * std::sin(phi);
            v.position[0] = 0.5f * v.normal[0];
            // The shift moves the position only; normals stay those of the sphere. With a stretch
            // of 0.5 the poles lie at y = 1 and -1.
            v.position[1] = 0.5f * v.normal[1] + shift;
            v.position[2] = 0.5f * v.normal[2];
            v.uv[0] = static_cast<float>(s) / kSegments;
            v.uv[1] = 1.0f - static_cast<float>(ring) / kRings;
            mesh.vertices.push_back(v);
        }
    };
    // Counts the rings actually added: 7 for a sphere with 6 latitude steps, 8 for a capsule
    // because its equator appears twice.
    int rows = 0;
    for (int ring = 0; ring <= kRings / 2; ++ring, ++rows)
    {
        addRing(ring, stretch);
    }
    if (stretch != 0.0f)
    {
        // The equator again for the lower half: the side of the capsule runs between the two.
        addRing(kRings / 2, -stretch);
        ++rows;
    }
    for (int ring = kRings / 2 + 1; ring <= kRings; ++ring, ++rows)
    {
        addRing(ring, -stretch);
    }
    const std::uint32_t stride = kSegments + 1;
    for (int row = 0; row + 1 < rows; ++row)
    {
        for (int s = 0; s < kSegments; ++s)
        {
            // With 8 segments the stride is 9, so row 1, segment 2 gives a = 11 and b = 20 below
            // it, and the triangles 11, 20, 12 and 12, 20, 21. At the poles one triangle of each
            // pair collapses to no area.
            const std::uint32_t a = static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(s);
            const std::uint32_t b = a + stride;
            mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    return mesh;
}

Mesh Quad()
{
    Mesh mesh;
    const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const auto& c : corners)
    {
        Vertex v{};
        v.position[0] = c[0];
        v.position[1] = c[1];
        // Faces -Z, the side from which its winding matches the other shapes.
        v.normal[2] = -1.0f;
        v.uv[0] = c[0] + 0.5f;
        v.uv[1] = c[1] + 0.5f;
        mesh.vertices.push_back(v);
    }
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

} // namespace

PrimitiveMeshes::Mesh PrimitiveMeshes::Build(PrimitiveType type, Detail detail)
{
    const bool coarse = detail == Detail::Coarse;
    // Ring counts must stay even, because RoundBody splits the body at ring rings / 2.
    const int rings = coarse ? 6 : 12;
    const int segments = coarse ? 8 : 18;
    switch (type)
    {
    case PrimitiveType::Cube:
        return Cube();
    case PrimitiveType::Sphere:
        return RoundBody(0.0f, rings, segments);
    case PrimitiveType::Capsule:
        return RoundBody(0.5f, rings, segments);
    case PrimitiveType::Quad:
        return Quad();
    }
    // Reached only by a value outside the cases above, which becomes a cube.
    return Cube();
}

} // namespace Vantrel::Platform
