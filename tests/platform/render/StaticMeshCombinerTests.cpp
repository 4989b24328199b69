/*
 * Checks the merging of static meshes: renderers under a root are grouped by material, and each
 * group becomes one child object named after its material. The tests build small hierarchies with
 * Carrier, run the combiner, and compare triangle counts, vertex positions or what is left of the
 * sources. CombineUnder does it in one call, while Add followed by Combine lets the source and the
 * parent of the result differ. Sources are removed only when the frame ends, so the tests step the
 * engine before looking at what remains.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticMeshCombiner.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// Two named materials and a two-part mesh (a quad's two triangles as sub-meshes 0 and 1), with helpers that
// put renderers on new objects.
class StaticCombineFixture : public ::testing::Test
{
protected:
    // The material names matter: they end the combined objects' names, as in "Combined Mesh ID
    // Red", and the expected maps are keyed by them.
    std::shared_ptr<Material> red = std::make_shared<Material>("Standard", "Red");
    std::shared_ptr<Material> blue = std::make_shared<Material>("Standard", "Blue");

    // Builds a new mesh on each call, so a test can call it again for untouched source data. Both
    // sub-meshes index the same four vertices and have one triangle each.
    static std::shared_ptr<Mesh> TwoPartMesh()
    {
        auto mesh = std::make_shared<Mesh>("TwoPart");
        mesh->SetVertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)});
        mesh->SetTriangles({0, 1, 2}, 0);
        mesh->SetTriangles({0, 2, 3}, 1);
        return mesh;
    }

    // Makes an object with a renderer and one slot for each material. Without a mesh no MeshFilter
    // is added, and the renderer uses its built-in mesh, a cube of 12 triangles unless SetMesh
    // changes it.
    static GameObject& Carrier(const std::string& name, Transform& parent,
                               std::vector<std::shared_ptr<Material>> materials,
                               std::shared_ptr<Mesh> mesh = nullptr)
    {
        GameObject& object = GameObject::Create(name, &parent);
        if (mesh)
        {
            object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        }
        object.AddComponent<MeshRenderer>().SetSharedMaterials(std::move(materials));
        return object;
    }

    // The triangle count of each combined object under `parent`, by name.
    static std::map<std::string, std::size_t> CombinedTriangles(const Transform& parent)
    {
        std::map<std::string, std::size_t> counts;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        {
            GameObject& child = parent.GetChild(i).gameObject();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. It skips the source objects, which may still be children of the same parent.
            if (child.Name().rfind("Combined Mesh ID ", 0) == 0)
            {
                // Adds up rather than assigns, so two combined objects with the same name would
                // show as too many triangles instead of hiding each other.
                counts[child.Name()] += child.GetComponent<MeshFilter>()->SharedMesh()->TriangleCount();
            }
        }
        return counts;
    }

    // Declared last and so destroyed first, while the fixture's materials still exist.
    Engine engine;
};

using MaterialRef = std::shared_ptr<Material>;

// One row of the table: build fills an empty root, and triangles gives the expected count for each
// combined object. The size of that map is also the expected number of combined objects.
struct GatherCase
{
    const char* name;
    std::function<void(GameObject& root, const std::shared_ptr<Material>& red,
                       const std::shared_ptr<Material>& blue)>
        build;
    std::map<std::string, std::size_t> triangles;
};

TEST_F(StaticCombineFixture, GathersActiveRenderersByMaterialAndSlot)
{
    // Built-in meshes: a cube has 12 triangles, a quad 2.
    const std::vector<GatherCase> cases = {
        {"nothing under the root", [](GameObject&, const MaterialRef&, const MaterialRef&) {}, {}},
        {"a filter-less renderer merges its built-in mesh",
         [](GameObject& root, const MaterialRef& red, const MaterialRef&)
         {
             // A's cube has 12 triangles and B's quad 2, which makes 14 in the one red mesh.
             Carrier("A", root.transform(), {red});
             Carrier("B", root.transform(), {red}).GetComponent<MeshRenderer>()->SetMesh(PrimitiveType::Quad);
         },
         {{"Combined Mesh ID Red", 14}}},
        {"each slot draws its own sub-mesh under its material",
         [](GameObject& root, const MaterialRef& red, const MaterialRef& blue) {
             // Slot 0 draws sub-mesh 0 in red and slot 1 draws sub-mesh 1 in blue, so each colour
             // gets one triangle and not both.
             Carrier("A", root.transform(), {red, blue}, TwoPartMesh());
         },
         {{"Combined Mesh ID Red", 1}, {"Combined Mesh ID Blue", 1}}},
        {"slots past the sub-meshes draw the last one",
         [](GameObject& root, const MaterialRef& red, const MaterialRef& blue)
         {
             // The quad has a single sub-mesh and two slots. Slot 1 falls back to that sub-mesh,
             // so its 2 triangles are counted once for red and once for blue.
             auto one = std::make_shared<Mesh>(Mesh::FromPrimitive(PrimitiveType::Quad));
             Carrier("A", root.transform(), {red, blue}, one);
         },
         {{"Combined Mesh ID Red", 2}, {"Combined Mesh ID Blue", 2}}},
        {"an empty filter mesh adds nothing and stops no merge",
         [](GameObject& root, const MaterialRef& red, const MaterialRef&)
         {
             // The empty mesh shares its material with the cube, so the red group must come out
             // with exactly the cube's 12 triangles.
             Carrier("Empty", root.transform(), {red}, std::make_shared<Mesh>("Empty"));
             Carrier("Cube", root.transform(), {red});
         },
         {{"Combined Mesh ID Red", 12}}},
        {"inactive objects and missing materials are left out",
         [](GameObject& root, const MaterialRef& red, const MaterialRef& blue)
         {
             Carrier("Off", root.transform(), {red}).SetActive(false);
             // UnderOff is active itself but sits below an inactive parent, so activity has to be
             // judged through the whole hierarchy. If it joined, blue would have 24 triangles
             // instead of 12.
             GameObject& hidden = GameObject::Create("HiddenParent", &root.transform());
             Carrier("UnderOff", hidden.transform(), {blue});
             hidden.SetActive(false);
             Carrier("NoMaterial", root.transform(), {nullptr});
             Carrier("On", root.transform(), {blue});
         },
         {{"Combined Mesh ID Blue", 12}}},
        {"the root's own renderer and nested ones join",
         [](GameObject& root, const MaterialRef& red, const MaterialRef&)
         {
             // Two cubes, one on the root itself and one two levels down, give 24; looking at
             // direct children only would find neither.
             root.AddComponent<MeshRenderer>().SetSharedMaterial(red);
             GameObject& mid = GameObject::Create("Mid", &root.transform());
             Carrier("Deep", mid.transform(), {red});
         },
         {{"Combined Mesh ID Red", 24}}},
    };
    for (const GatherCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject& root = GameObject::Create("Root");
        c.build(root, red, blue);
        const auto combined = StaticMeshCombiner::CombineUnder(root);
        // The map sees only direct children with the expected name prefix; this count also catches
        // combined objects that lack the prefix or sit elsewhere.
        EXPECT_EQ(combined.size(), c.triangles.size());
        EXPECT_EQ(CombinedTriangles(root.transform()), c.triangles);
        // Destroy takes effect when the frame ends, so the step is what clears the scene before
        // the next case.
        Object::Destroy(root);
        engine.Step(0.0f);
    }
}

TEST_F(StaticCombineFixture, MergedVerticesStayWhereTheyWereDrawnUnderAMovedRoot)
{
    // Move, rotation, scale and nesting are all used, so leaving out one of the transforms shifts
    // the result. For example, vertex (1, 0, 0) becomes (2, 0, 0) with the part's offset, (4, 0,
    // 0) with the arm's scale and (4, 3, 0) with the arm's offset, before the root's quarter turn
    // and its shift by 100.
    GameObject& root = GameObject::Create("Root");
    root.transform().SetPosition(Vector3(100, 0, 0));
    root.transform().SetLocalRotation(Quaternion::Euler(Vector3(0, 90, 0)));
    GameObject& arm = GameObject::Create("Arm", &root.transform());
    arm.transform().SetLocalPosition(Vector3(0, 3, 0));
    arm.transform().SetLocalScale(Vector3(2, 2, 2));
    GameObject& part = Carrier("Part", arm.transform(), {red}, TwoPartMesh());
    part.transform().SetLocalPosition(Vector3(1, 0, 0));

    std::vector<Vector3> drawnAt;
    // World positions are recorded before the merge, as the reference for where the part was
    // drawn.
    const Matrix4x4 world = part.transform().LocalToWorldMatrix();
    const auto source = TwoPartMesh();
    for (const Vector3& v : source->Vertices())
    {
        drawnAt.push_back(world.MultiplyPoint3x4(v));
    }
    const auto combined = StaticMeshCombiner::CombineUnder(root);
    ASSERT_EQ(combined.size(), 1u);
    // Merged vertices are in the combined object's own space, so they must pass through its matrix
    // before they can be compared with world positions.
    const Matrix4x4 combinedWorld = combined[0]->transform().LocalToWorldMatrix();
    const auto& merged = combined[0]->GetComponent<MeshFilter>()->SharedMesh()->Vertices();
    // The single material draws only sub-mesh 0, which uses three vertices, yet all four are
    // expected. The loop below also relies on them keeping their source order.
    ASSERT_EQ(merged.size(), drawnAt.size());
    for (std::size_t i = 0; i < merged.size(); ++i)
    {
        const Vector3 at = combinedWorld.MultiplyPoint3x4(merged[i]);
        EXPECT_NEAR((at - drawnAt[i]).Magnitude(), 0.0f, 1e-4f) << "vertex " << i;
    }
}

TEST_F(StaticCombineFixture, RemovingRenderersKeepsTheObjectsAndTheirChildren)
{
    GameObject& root = GameObject::Create("Root");
    GameObject& part = Carrier("Part", root.transform(), {red, blue}, TwoPartMesh());
    GameObject& child = GameObject::Create("ChildWithoutMesh", &part.transform());
    // Fetched before combining; the pointer stays usable until the step below, when the component
    // is removed.
    auto* renderer = part.GetComponent<MeshRenderer>();

    const auto combined = StaticMeshCombiner::CombineUnder(root);
    EXPECT_EQ(combined.size(), 2u);
    // Drawn only by the combined objects from now on, though the components leave at the frame's end.
    EXPECT_FALSE(renderer->Enabled());
    engine.Step(0.0f);
    EXPECT_EQ(part.GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(part.GetComponent<MeshFilter>(), nullptr);
    EXPECT_TRUE(part.ActiveSelf());
    EXPECT_EQ(child.transform().Parent(), &part.transform());
    // Combining again finds only the combined objects, so nothing is merged twice.
    StaticMeshCombiner again;
    // The part has lost its renderer by now, so Add has nothing to collect from it and Combine
    // returns an empty list.
    again.Add(part);
    EXPECT_TRUE(again.Combine(root.transform()).empty());
}

TEST_F(StaticCombineFixture, RemovingObjectsTakesTheCarriersAndMergesEachRendererOnce)
{
    GameObject& pool = GameObject::Create("Pool");
    GameObject& tile = GameObject::Create("Tile", &pool.transform());
    // Has no renderer, so it must survive even though its siblings are removed.
    GameObject& collider = GameObject::Create("ColliderPart", &tile.transform());
    Carrier("Both", tile.transform(), {red, blue}, TwoPartMesh());
    Carrier("BlueOnly", tile.transform(), {blue});

    // In this mode the whole object of a merged renderer goes, not just its components, so a
    // renderer can take part in one merge only.
    StaticMeshCombiner combiner(StaticMeshCombiner::Removal::Objects);
    combiner.Add(tile);
    // The results are placed under the pool, not under the tile they came from, and the second
    // argument becomes their layer.
    const auto combined = combiner.Combine(pool.transform(), 5);
    ASSERT_EQ(combined.size(), 2u);
    for (GameObject* object : combined)
    {
        EXPECT_EQ(object->Layer(), 5);
        // A combined object draws one material, even where the source renderer had two slots.
        EXPECT_EQ(object->GetComponent<MeshRenderer>()->SharedMaterials().size(), 1u);
    }
    // "Both" went with the red merge, so the blue one holds only the cube.
    EXPECT_EQ(
        CombinedTriangles(pool.transform()),
        (std::map<std::string, std::size_t>{{"Combined Mesh ID Red", 1}, {"Combined Mesh ID Blue", 12}}));
    // The carriers leave the tile only at the end of the frame; after that the collider is its
    // single child.
    engine.Step(0.0f);
    ASSERT_EQ(tile.transform().ChildCount(), 1u);
    EXPECT_EQ(&tile.transform().GetChild(0).gameObject(), &collider);
}

} // namespace
} // namespace Vantrel::Platform
