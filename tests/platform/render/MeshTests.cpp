/*
 * Checks the geometry a mesh holds and how meshes merge. The merge tests build lists of source
 * mesh, sub-mesh number and matrix, pass them to CombineMeshes, and compare the result with a
 * plain cube moved by hand. The rest cover rejected input, the identity of copies, and a mesh
 * shared between an object and its copy. Tests work on meshes of their own, so they can run in any
 * order.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Vantrel::Platform
{
namespace
{

// Each call makes a separate mesh, held by shared pointer because a CombineInstance takes its
// source that way.
std::shared_ptr<const Mesh> Cube()
{
    return std::make_shared<Mesh>(Mesh::FromPrimitive(PrimitiveType::Cube));
}

// Takes the lowest x, y and z separately, so the result is a corner of the bounding box and need
// not be a vertex. A mesh without vertices gives back the starting 1e9 values.
Vector3 Minimum(const Mesh& mesh)
{
    Vector3 low(1e9f, 1e9f, 1e9f);
    for (const Vector3& v : mesh.Vertices())
    {
        low = Vector3(std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z));
    }
    return low;
}

TEST(MeshTest, BuiltInCubeIsOneSubMeshOfTwelveTrianglesWithUnitNormals)
{
    const Mesh cube = Mesh::FromPrimitive(PrimitiveType::Cube);
    ASSERT_EQ(cube.SubMeshCount(), 1u);
    // Six faces of two triangles each make 12.
    EXPECT_EQ(cube.TriangleCount(), 12u);
    EXPECT_EQ(cube.Normals().size(), cube.Vertices().size());
    EXPECT_EQ(cube.Uv().size(), cube.Vertices().size());
    for (const Vector3& n : cube.Normals())
    {
        EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-5f);
    }
    EXPECT_NEAR(Minimum(cube).x, -0.5f, 1e-6f);
}

TEST(MeshTest, CombiningMovesEveryEntryByItsMatrixIntoOneSubMesh)
{
    auto cube = Cube();
    Mesh merged;
    // With no second argument the entries are joined into one sub-mesh; passing false, as a later
    // test does, keeps them apart.
    merged.CombineMeshes({CombineInstance{cube, 0, Matrix4x4::Translate(Vector3(10, 0, 0))},
                          CombineInstance{cube, 0, Matrix4x4::Translate(Vector3(0, 5, 0))}});
    ASSERT_EQ(merged.SubMeshCount(), 1u);
    EXPECT_EQ(merged.Vertices().size(), cube->Vertices().size() * 2);
    EXPECT_EQ(merged.TriangleCount(), 24u);
    const std::size_t n = cube->Vertices().size();
    for (std::size_t i = 0; i < n; ++i)
    {
        // Vertices are laid out entry by entry, so vertex i of the second cube sits at n + i.
        EXPECT_EQ(merged.Vertices()[i], cube->Vertices()[i] + Vector3(10, 0, 0));
        EXPECT_EQ(merged.Vertices()[n + i], cube->Vertices()[i] + Vector3(0, 5, 0));
    }
    // The second entry's triangles point at its own vertices.
    const auto& triangles = merged.GetTriangles(0);
    // The position read is the first index after the first cube's own list. Its value must be
    // raised by n, or the second cube would be drawn with the first one's vertices.
    EXPECT_EQ(triangles[cube->GetTriangles(0).size()], cube->GetTriangles(0)[0] + n);
}

// A ghost's mesh is baked again at every placement: a second, smaller merge replaces the first entirely, and
// a mesh may be merged from itself.
TEST(MeshTest, CombiningAgainReplacesTheLastMergeAndAMeshMayMergeItself)
{
    auto cube = Cube();
    Mesh merged;
    // This merge leaves two sub-meshes and twice the vertices, so anything surviving into the next
    // one would show up in the counts below.
    merged.CombineMeshes(
        {CombineInstance{cube, 0, Matrix4x4::Identity()}, CombineInstance{cube, 0, Matrix4x4::Identity()}},
        false);
    merged.CombineMeshes({CombineInstance{cube, 0, Matrix4x4::Translate(Vector3(0, 0, 3))}});
    ASSERT_EQ(merged.SubMeshCount(), 1u);
    EXPECT_EQ(merged.Vertices().size(), cube->Vertices().size());
    EXPECT_EQ(merged.GetTriangles(0), cube->GetTriangles(0));
    EXPECT_EQ(merged.Vertices()[0], cube->Vertices()[0] + Vector3(0, 0, 3));

    // The target is also the source of both entries, so its old vertices must still be readable
    // while the new ones are built.
    auto self = std::make_shared<Mesh>(*cube);
    self->CombineMeshes({CombineInstance{self, 0, Matrix4x4::Identity()},
                         CombineInstance{self, 0, Matrix4x4::Translate(Vector3(1, 0, 0))}});
    EXPECT_EQ(self->Vertices().size(), cube->Vertices().size() * 2);
    EXPECT_EQ(self->Vertices()[cube->Vertices().size()], cube->Vertices()[0] + Vector3(1, 0, 0));
}

TEST(MeshTest, CombiningWithoutMergingKeepsOneSubMeshPerEntry)
{
    auto cube = Cube();
    Mesh merged;
    merged.CombineMeshes(
        {CombineInstance{cube, 0, Matrix4x4::Identity()}, CombineInstance{cube, 0, Matrix4x4::Identity()}},
        false);
    ASSERT_EQ(merged.SubMeshCount(), 2u);
    // The sub-meshes share one vertex list, so indices in the second are offset by the vertex
    // count of the first.
    EXPECT_EQ(merged.GetTriangles(1).front(), cube->GetTriangles(0).front() + cube->Vertices().size());
}

TEST(MeshTest, NormalsStayUnitAndAtRightAnglesUnderAStretch)
{
    auto cube = Cube();
    Mesh merged;
    // The scale differs per axis. A normal along x put through this matrix unchanged would come
    // out with length 4, so normals need their own transform and a new normalisation.
    const Matrix4x4 stretch =
        Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 0, 30), Vector3(4, 1, 0.5f));
    merged.CombineMeshes({CombineInstance{cube, 0, stretch}});
    const auto& triangles = merged.GetTriangles(0);
    for (std::size_t t = 0; t < triangles.size(); t += 3)
    {
        const Vector3 a = merged.Vertices()[triangles[t]];
        // The edge is normalised before the dot product so that the tolerance limits the angle,
        // whatever length the stretch gave the edge.
        const Vector3 edge = merged.Vertices()[triangles[t + 1]] - a;
        const Vector3 normal = merged.Normals()[triangles[t]];
        EXPECT_NEAR(normal.Magnitude(), 1.0f, 1e-4f);
        EXPECT_NEAR(Vector3::Dot(normal, edge.Normalized()), 0.0f, 1e-4f);
    }
}

TEST(MeshTest, AFaultyEntryLeavesTheMeshAsItWas)
{
    auto cube = Cube();
    Mesh merged = Mesh::FromPrimitive(PrimitiveType::Quad);
    // This is a copy, not a reference, so it still holds the old vertices if the merge changes the
    // mesh.
    const auto before = merged.Vertices();
    const auto version = merged.Version();
    // The cube's only sub-mesh is number 0, so 1 is out of range.
    EXPECT_THROW(merged.CombineMeshes({CombineInstance{cube, 1, Matrix4x4::Identity()}}), std::out_of_range);
    // The first entry is valid and the second is not, so a merge that wrote as it went would leave
    // the cube behind.
    EXPECT_THROW(merged.CombineMeshes({CombineInstance{cube, 0, Matrix4x4::Identity()}, CombineInstance{}}),
                 std::invalid_argument);
    EXPECT_EQ(merged.Vertices(), before);
    EXPECT_EQ(merged.Version(), version);
}

TEST(MeshTest, TrianglesAreChecked)
{
    Mesh mesh;
    mesh.SetVertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
    // Two indices do not make a whole triangle; next, index 3 is past the last of three vertices,
    // and one normal does not match three vertices.
    EXPECT_THROW(mesh.SetTriangles({0, 1}, 0), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}, 0), std::invalid_argument);
    EXPECT_THROW(mesh.SetNormals({Vector3(0, 0, 1)}), std::invalid_argument);
    // Filling sub-mesh 1 directly also brings sub-mesh 0 into being, with no triangles.
    mesh.SetTriangles({0, 1, 2}, 1);
    EXPECT_EQ(mesh.SubMeshCount(), 2u);
    EXPECT_TRUE(mesh.GetTriangles(0).empty());
    EXPECT_THROW(mesh.GetTriangles(2), std::out_of_range);
}

TEST(MeshTest, ACopyIsNewGeometryToTheRenderer)
{
    const Mesh cube = Mesh::FromPrimitive(PrimitiveType::Cube);
    const Mesh copy = cube;
    EXPECT_NE(copy.Id(), cube.Id());
    EXPECT_EQ(copy.Vertices(), cube.Vertices());
}

TEST(MeshFilterTest, CopiesOfAnObjectShareItsMesh)
{
    Engine engine;
    GameObject& original = GameObject::Create("Tile");
    original.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::Cube);
    GameObject& copy = Object::Instantiate(original);
    ASSERT_NE(copy.GetComponent<MeshFilter>(), nullptr);
    // Compares the pointers, so an equal but separate mesh would fail.
    EXPECT_EQ(copy.GetComponent<MeshFilter>()->SharedMesh(),
              original.GetComponent<MeshFilter>()->SharedMesh());
    EXPECT_EQ(copy.GetComponent<MeshFilter>()->SharedMesh()->TriangleCount(), 12u);
}

} // namespace
} // namespace Vantrel::Platform
