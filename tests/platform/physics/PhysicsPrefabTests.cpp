/*
 * Builds physics objects from JSON prefab text and checks that the components get the given fields
 * and behave accordingly in the world. Load sets up the physics component classes, reads the text
 * and registers the prefab under its address. PrefabRegistry::Instantiate then makes the objects
 * by that address, so Load has to come first. The last tests give a field a value it cannot take
 * and compare the whole error message.
 */
#include "PhysicsTestSupport.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsComponentClasses.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;

namespace
{

class PhysicsPrefabTest : public PhysicsLevel
{
protected:
    void Load(const std::string& address, const std::string& text)
    {
        // Filled before the library is built from the options, so that class names in the text,
        // such as BoxCollider, can be resolved.
        auto classes = std::make_shared<ComponentClassRegistry>();
        PhysicsComponentClasses::Register(*classes);
        PrefabLoadOptions options;
        options.Classes = classes;
        options.LayerByName = [](std::string_view name) -> std::optional<int>
        {
            // A negative number means that the name is unknown and becomes an empty optional;
            // layer 0 is a valid result and is passed on.
            const int layer = LayerMask::NameToLayer(std::string(name));
            return layer < 0 ? std::nullopt : std::optional<int>(layer);
        };
        // The library lives only for this call. The prefabs can still be instantiated afterwards
        // because LoadAndRegister hands them to PrefabRegistry.
        PrefabLibrary library(options);
        // The second argument is the file name that error messages begin with: address "bad" is
        // reported as "bad.json".
        library.Add(address, address + ".json", text);
        library.LoadAndRegister();
    }
};

TEST_F(PhysicsPrefabTest, ARunnerPrefabStandsOnAFloorPrefab)
{
    // Centred at y -0.5 with a height of 1, so the floor's top is at 0.
    Load("level/floor", R"({"root": {"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
        "components": [{"class": "BoxCollider", "fields": {"size": [60, 1, 6]}}]}})");
    Load("runner", R"({"root": {"name": "Runner", "layer": "Player", "position": [0, 3, 0],
        "components": [{"class": "CharacterController", "fields": {
            "height": 2, "radius": 0.5, "center": [0, 1, 0], "stepOffset": 0.3, "slopeLimit": 45}}],
        "children": [{"name": "Pickup", "components": [
            {"class": "SphereCollider", "fields": {"radius": 0.75, "isTrigger": true}},
            {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false, "mass": 2}}]}]}})");
    ASSERT_NE(PrefabRegistry::Instantiate("level/floor"), nullptr);
    GameObject* runner = PrefabRegistry::Instantiate("runner");
    ASSERT_NE(runner, nullptr);

    CharacterController& controller = *runner->GetComponent<CharacterController>();
    EXPECT_FLOAT_EQ(controller.Height(), 2.0f);
    EXPECT_FLOAT_EQ(controller.StepOffset(), 0.3f);
    EXPECT_FLOAT_EQ(controller.SlopeLimit(), 45.0f);
    // The runner starts 3 above the floor. Settle goes down 0.5 a move for up to 20 moves, so it
    // has 10 units to find the ground.
    Settle(controller);
    EXPECT_NEAR(Feet(controller).y, controller.SkinWidth(), 0.01f); // standing on the floor's top

    const GameObject& pickup = runner->Transform().Find("Pickup")->gameObject();
    EXPECT_TRUE(pickup.GetComponent<SphereCollider>()->IsTrigger());
    EXPECT_FLOAT_EQ(pickup.GetComponent<SphereCollider>()->Radius(), 0.75f);
    EXPECT_TRUE(pickup.GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FLOAT_EQ(pickup.GetComponent<Rigidbody>()->Mass(), 2.0f);
}

TEST_F(PhysicsPrefabTest, MeshCollidersTakeABuiltInShapeByNameHollowOrConvex)
{
    Load("level/crates", R"({"root": {"name": "Crates", "children": [
        {"name": "Hollow", "position": [0, 0, 5], "scale": [2, 2, 2],
         "components": [{"class": "MeshCollider", "fields": {"mesh": "Cube"}}]},
        {"name": "Solid", "position": [10, 0, 5], "scale": [2, 2, 2],
         "components": [{"class": "MeshCollider", "fields": {"mesh": "Cube", "convex": true}}]},
        {"name": "Pane", "position": [20, 0, 5],
         "components": [{"class": "MeshCollider", "fields": {"mesh": "Quad"}}]}]}})");
    GameObject* crates = PrefabRegistry::Instantiate("level/crates");
    ASSERT_NE(crates, nullptr);
    const MeshCollider& hollow =
        *crates->Transform().Find("Hollow")->gameObject().GetComponent<MeshCollider>();
    EXPECT_EQ(hollow.Primitive(), CollisionPrimitive::Cube);
    EXPECT_FALSE(hollow.Convex());
    ASSERT_NE(hollow.Mesh(), nullptr);
    // Six faces of two triangles each.
    EXPECT_EQ(hollow.Mesh()->TriangleCount(), 12u);
    Physics::SyncTransforms();

    // Both cubes are hit on their front face, two units across at scale 2.
    for (const float x : {0.0f, 10.0f})
    {
        RaycastHit hit;
        // Scale 2 makes the unit cube span z 4 to 6 around its centre at 5, so a ray from z 0
        // meets the front face after 4.
        ASSERT_TRUE(Physics::Raycast({x, 0.0f, 0.0f}, Vector3::Forward(), hit));
        EXPECT_NEAR(hit.distance, 4.0f, 2e-2f) << x;
    }
    // Only the convex one is solid inside.
    EXPECT_FALSE(Physics::CheckSphere({0.0f, 0.0f, 5.0f}, 0.25f));
    // The sphere sits at the cube's centre, 0.75 short of the nearest face, so it touches no
    // triangle. The hollow mesh therefore reports nothing, while the convex one counts its inside
    // as well.
    EXPECT_TRUE(Physics::CheckSphere({10.0f, 0.0f, 5.0f}, 0.25f));
    // The quad faces -z, one unit across.
    RaycastHit pane;
    // The pane reaches from y -0.5 to 0.5: a ray at 0.4 hits it and one at 0.6 passes over.
    ASSERT_TRUE(Physics::Raycast({20.0f, 0.4f, 0.0f}, Vector3::Forward(), pane));
    EXPECT_NEAR(pane.distance, 5.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({20.0f, 0.6f, 0.0f}, Vector3::Forward(), 10.0f));
    // This ray would cross the pane after 5 units, well within its length of 10, so the miss comes
    // from the direction and not from the reach.
    EXPECT_FALSE(Physics::Raycast({20.0f, 0.0f, 10.0f}, Vector3::Back(), 10.0f)) << "its back is not hit";
}

TEST_F(PhysicsPrefabTest, AnUnknownMeshNameIsRefused)
{
    try
    {
        Load("bad", R"({"root": {"name": "Rock", "components": [
            {"class": "MeshCollider", "fields": {"mesh": "Teapot"}}]}})");
        // Reached only when Load does not throw, so a prefab accepted with the unknown name fails
        // the test.
        ADD_FAILURE() << "loaded";
    }
    catch (const PrefabError& error)
    {
        // The message leads from the outside in: file, object, component and field, then what was
        // expected and what was found.
        EXPECT_STREQ(error.what(), "bad.json: object \"Rock\": component \"MeshCollider\": field \"mesh\": "
                                   "expected one of None, Cube, Quad, found string \"Teapot\"");
    }
}

TEST_F(PhysicsPrefabTest, AColliderFieldOfTheWrongTypeIsRefused)
{
    EXPECT_THROW(
        {
            try
            {
                Load("bad", R"({"root": {"name": "Wall", "components": [
                    {"class": "BoxCollider", "fields": {"size": 3}}]}})");
            }
            catch (const PrefabError& error)
            {
                EXPECT_STREQ(error.what(),
                             "bad.json: object \"Wall\": component \"BoxCollider\": field \"size\": "
                             "expected a list of 3 numbers, found number 3");
                // EXPECT_THROW needs the exception to leave the block. The inner catch compares
                // the text and passes the error on; without this the test would fail even with the
                // right message.
                throw;
            }
        },
        PrefabError);
}

} // namespace
