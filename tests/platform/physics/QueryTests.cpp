/*
 * Checks the static query calls of Physics against small levels of boxes, spheres, capsules and a
 * mesh whose hit distances can be worked out by hand. A test places colliders, queries, and
 * compares names, distances, normals or points with expected values. Two suites are driven by
 * tables: one feeds single rays to a shared level, the other sends the same mask and trigger
 * choice through a list of casts and overlaps and expects the same names from each. The remaining
 * tests cover result order, limited result buffers, stale poses, scale and the lifetime of hits.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>

namespace Vantrel::Platform::Testing
{
namespace
{

using QueryTest = PhysicsLevel;

// Reduces a result to object names, so comparisons ignore order and a name counts once however
// often it was found. Tests that care about order or number look at the vector itself.
std::set<std::string> Names(const std::vector<Collider*>& colliders)
{
    std::set<std::string> names;
    for (Collider* c : colliders)
    {
        names.insert(c->gameObject().Name());
    }
    return names;
}

// The same reduction for hits. It dereferences the collider of each hit, so it has to run while
// those colliders still exist.
std::set<std::string> Names(const std::vector<RaycastHit>& hits)
{
    std::set<std::string> names;
    for (const RaycastHit& h : hits)
    {
        names.insert(h.collider->gameObject().Name());
    }
    return names;
}

// ---- rays
// -----------------------------------------------------------------------------------------------------

struct RayCase
{
    // Also becomes the suffix of the test name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    Vector3 origin;
    Vector3 direction;
    // Name of the object that must be hit. Null means the ray must miss, and then distance and
    // normal are not looked at.
    const char* hit;
    // In world units from the origin, whatever the length of direction.
    float distance;
    Vector3 normal;
};

class RayTest : public PhysicsLevel, public ::testing::WithParamInterface<RayCase>
{
protected:
    void SetUp() override
    {
        // This override replaces the base version, so the base has to be called, and before
        // anything is added to the level.
        PhysicsLevel::SetUp();
        AddBox("Near", {3.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
        // Reaches from y = -1.5 to 1.5, so a ray at y = 1 clears Near, which ends at 0.5, and
        // still meets this box.
        AddBox("Far", {6.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 3.0f});
        // Turned by 45 degrees about z, its side faces look along the diagonals, each 1 unit from
        // the centre. A normal left in the box's own space would show up here.
        AddBox("Turned", {0.0f, 5.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, "Ground",
               Quaternion::Euler(0.0f, 0.0f, 45.0f));
        GameObject& ball = GameObject::Create("Ball");
        ball.Transform().SetPosition({0.0f, -4.0f, 0.0f});
        ball.AddComponent<SphereCollider>().SetRadius(1.0f);
        // Queries answer from poses the physics has taken over, so the level is synchronised once
        // before the rays are cast.
        Physics::SyncTransforms();
    }
};

TEST_P(RayTest, ReturnsTheNearestHitWithItsNormal)
{
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, hit);
    // A miss case ends here, because the checks below read hit.collider.
    if (c.hit == nullptr)
    {
        EXPECT_FALSE(found) << c.name;
        return;
    }
    // ASSERT instead of EXPECT: without a hit the next lines would dereference an empty collider.
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(hit.collider->gameObject().Name(), c.hit) << c.name;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
    // The length of the difference gives one tolerance for all three components together.
    EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0.0f, 1e-3f)
        << c.name << " normal " << hit.normal.ToString();
    // The point must lie the given distance along the normalised direction. In the sphere case (0,
    // -2, 0) becomes (0, -1, 0), and 3 units along it is (0, -3, 0), the top of the ball.
    EXPECT_NEAR(Vector3::Distance(hit.point, c.origin + c.direction.Normalized() * c.distance), 0.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), &hit.collider->transform());
}

// Sine and cosine of 45 degrees, about 0.7071.
const float kHalf = std::sqrt(0.5f);

// Near spans x = 2.5 to 3.5 and Far 5.5 to 6.5, so a ray coming back from x = 10 meets Far after
// 3.5. The ray at the turned box starts 3 units from its centre and the face lies 1 unit from the
// centre, which leaves 2, although the direction (1, 1, 0) is longer than 1. The ray from x = 3
// starts inside Near, passes over it and meets Far 2.5 further on.
INSTANTIATE_TEST_SUITE_P(
    Level, RayTest,
    ::testing::Values(RayCase{"nearest_of_two", {0, 0, 0}, {1, 0, 0}, "Near", 2.5f, {-1, 0, 0}},
                      RayCase{"from_the_far_side", {10, 0, 0}, {-1, 0, 0}, "Far", 3.5f, {1, 0, 0}},
                      RayCase{"over_the_near_box", {0, 1, 0}, {1, 0, 0}, "Far", 5.5f, {-1, 0, 0}},
                      RayCase{"turned_box_face",
                              {-3.0f * kHalf, 5.0f - 3.0f * kHalf, 0},
                              {1, 1, 0},
                              "Turned",
                              2.0f,
                              {-kHalf, -kHalf, 0}},
                      RayCase{"sphere", {0, 0, 0}, {0, -2, 0}, "Ball", 3.0f, {0, 1, 0}},
                      RayCase{
                          "started_inside_is_not_reported", {3, 0, 0}, {1, 0, 0}, "Far", 2.5f, {-1, 0, 0}},
                      RayCase{"miss", {0, 0, 0}, {0, 0, 1}, nullptr, 0.0f, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The front faces lie at x = 1.5, 4.5 and 7.5, so a limit of 7.6 just takes in C and a limit of
// 1.4 stops short of A.
TEST_F(QueryTest, RaycastAllReportsEveryColliderOnceByDistance)
{
    AddBox("A", {2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    AddBox("B", {5.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    AddBox("C", {8.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    const std::vector<RaycastHit> hits = Physics::RaycastAll({0.0f, 0.0f, 0.0f}, Vector3::Right(), 7.6f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().Name(), "A");
    EXPECT_EQ(hits[1].collider->gameObject().Name(), "B");
    EXPECT_EQ(hits[2].collider->gameObject().Name(), "C");
    EXPECT_NEAR(hits[2].distance, 7.5f, 1e-3f);
    EXPECT_TRUE(Physics::RaycastAll({0.0f, 0.0f, 0.0f}, Vector3::Right(), 1.4f).empty());

    // Three boxes are in reach but there is room for two: the return value is the number of hits
    // written, not the number in reach.
    std::array<RaycastHit, 2> room;
    EXPECT_EQ(Physics::RaycastNonAlloc({0.0f, 0.0f, 0.0f}, Vector3::Right(), room, 20.0f), 2);
    EXPECT_EQ(room[1].collider->gameObject().Name(), "B") << "the nearest hits are kept";
}

// The box is 1 unit wide and doubled by the scale, so it spans z = 4 to 6. From the origin the
// front face is 4 away; from the centre at z = 5 the back face is 1 away.
TEST_F(QueryTest, MeshCollidersAreHitFromTheFrontOnly)
{
    GameObject& object = GameObject::Create("Mesh");
    object.Transform().SetPosition({0.0f, 0.0f, 5.0f});
    object.Transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    MeshCollider& mesh = object.AddComponent<MeshCollider>();
    mesh.SetMesh(CollisionMesh::MakeBox({1.0f, 1.0f, 1.0f}));
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // Which triangle is met is left open; a mesh hit only has to name one.
    EXPECT_GE(hit.triangleIndex, 0);
    // From inside the box the back faces are not hit, unless asked for.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 5.0f}, Vector3::Forward(), 10.0f));
    // The ray that just missed now hits the far wall from inside, so this setting alone decides
    // about back faces.
    Physics::SetQueriesHitBackfaces(true);
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 5.0f}, Vector3::Forward(), hit, 10.0f));
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
    // Bad index lists are refused on construction: two indices make no whole triangle, and index 1
    // is out of range when there is a single vertex.
    EXPECT_THROW(CollisionMesh({Vector3::Zero()}, {0, 0}), std::invalid_argument);
    EXPECT_THROW(CollisionMesh({Vector3::Zero()}, {0, 0, 1}), std::invalid_argument);
}

// A moved transform does not reach the queries by itself. They answer from the old pose until
// SyncTransforms runs or automatic synchronising is switched on.
TEST_F(QueryTest, MovedCollidersAreSeenAfterSyncTransforms)
{
    BoxCollider& box = AddBox("Box", {3.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    box.transform().SetPosition({3.0f, 10.0f, 0.0f});
    EXPECT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right())) << "not synchronised yet";
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Right()));
    // From here on queries pick up changes themselves, so the rest of the test makes no further
    // SyncTransforms call.
    Physics::SetAutoSyncTransforms(true);
    box.transform().SetPosition({3.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right()));
    // Scale and size changes reshape it.
    box.transform().SetLocalScale({1.0f, 1.0f, 10.0f});
    // Scaled by 10, the box reaches from z = -5 to 5 and covers the ray at z = 4.
    EXPECT_TRUE(Physics::Raycast({0.0f, 0.0f, 4.0f}, Vector3::Right()));
    // Size and scale multiply: 0.1 * 10 gives a depth of 1, from z = -0.5 to 0.5, and the ray at z
    // = 4 passes beside it.
    box.SetSize({1.0f, 1.0f, 0.1f});
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 4.0f}, Vector3::Right()));
    EXPECT_NEAR(box.Bounds().Size().z, 1.0f, 1e-3f);
}

// Near stands in front of Far on the same ray, yet asking Far returns its own front face at x =
// 4.5.
TEST_F(QueryTest, ColliderRaycastSeesOnlyThatCollider)
{
    BoxCollider& near = AddBox("Near", {2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    BoxCollider& far = AddBox("Far", {5.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    RaycastHit hit;
    ASSERT_TRUE(far.Raycast(Vector3::Zero(), Vector3::Right(), hit, 10.0f));
    EXPECT_TRUE(hit.collider == &far);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // Near lies to the right of the origin, so a ray to the left has to miss it.
    EXPECT_FALSE(near.Raycast(Vector3::Zero(), Vector3::Left(), hit, 10.0f));
}

// ---- masks and triggers
// ---------------------------------------------------------------------------------------

// Three colliders at the same spot in the query's way: "Wall" (Ground), "Runner" (Player) and "Zone" (a
// trigger on Default).
class FilterLevel : public PhysicsLevel
{
protected:
    // The boxes share a centre but differ in size, which puts their front faces at x = 3.4 (Zone),
    // 3.5 (Wall) and 3.6 (Runner). No two faces coincide.
    void SetUp() override
    {
        PhysicsLevel::SetUp();
        AddBox("Wall", {4.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, "Ground");
        AddBox("Runner", {4.0f, 0.0f, 0.0f}, {0.8f, 0.8f, 0.8f}, "Player");
        AddBox("Zone", {4.0f, 0.0f, 0.0f}, {1.2f, 1.2f, 1.2f}, "Default").SetIsTrigger(true);
        Physics::SyncTransforms();
    }
};

struct FilterCase
{
    const char* name;
    // One bit per layer: ~0 takes in every layer, 0 none.
    int mask;
    QueryTriggerInteraction triggers;
    // The global trigger setting. It may matter only under UseGlobal, so some cases set it against
    // the explicit choice.
    bool globalHitsTriggers;
    std::set<std::string> expected;
};

// Adds the case parameter to the level. FilterLevel stays a fixture of its own, so a plain TEST_F
// can use the same three boxes.
class FilterTest : public FilterLevel, public ::testing::WithParamInterface<FilterCase>
{
};

using Query = std::function<std::set<std::string>(int mask, QueryTriggerInteraction triggers)>;

// Puts the queries that return several results behind one signature; the list is built on the
// first call and then reused. The geometry is fixed: casts run from the origin along +x for 10
// units, overlaps sit around x = 4 inside all three boxes. Unfiltered, each entry would find all
// three, so only the mask and the trigger choice can change the result. A new entry has to keep to
// that.
const std::vector<std::pair<const char*, Query>>& Queries()
{
    static const std::vector<std::pair<const char*, Query>> queries = {
        {"RaycastAll",
         [](int m, QueryTriggerInteraction t) {
             return Names(Physics::RaycastAll({0, 0, 0}, Vector3::Right(), 10.0f, m, t));
         }},
        {"SphereCastAll",
         [](int m, QueryTriggerInteraction t) {
             return Names(Physics::SphereCastAll({0, 0, 0}, 0.2f, Vector3::Right(), 10.0f, m, t));
         }},
        {"BoxCastAll",
         [](int m, QueryTriggerInteraction t)
         {
             return Names(Physics::BoxCastAll({0, 0, 0}, {0.2f, 0.2f, 0.2f}, Vector3::Right(),
                                              Quaternion::Identity(), 10.0f, m, t));
         }},
        {"CapsuleCastAll",
         [](int m, QueryTriggerInteraction t) {
             return Names(
                 Physics::CapsuleCastAll({0, -0.2f, 0}, {0, 0.2f, 0}, 0.1f, Vector3::Right(), 10.0f, m, t));
         }},
        {"OverlapSphere",
         [](int m, QueryTriggerInteraction t) {
             return Names(Physics::OverlapSphere({4, 0, 0}, 0.1f, m, t));
         }},
        {"OverlapBox",
         [](int m, QueryTriggerInteraction t) {
             return Names(Physics::OverlapBox({4, 0, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::Identity(), m, t));
         }},
        {"OverlapCapsule",
         [](int m, QueryTriggerInteraction t) {
             return Names(Physics::OverlapCapsule({4, -0.1f, 0}, {4, 0.1f, 0}, 0.1f, m, t));
         }},
    };
    return queries;
}

TEST_P(FilterTest, CastsAndOverlapsRespectLayerMasksAndTheTriggerChoice)
{
    const FilterCase& c = GetParam();
    // Set in every case, also where the explicit choice must override it.
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    for (const auto& [name, query] : Queries())
    {
        EXPECT_EQ(query(c.mask, c.triggers), c.expected) << name << " with " << c.name;
    }
    // The single forms and the checks agree with the sets.
    RaycastHit hit;
    // The single forms return a bool, so they can only be held against whether the set is empty.
    // Which collider they picked is not checked here.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, Vector3::Right(), hit, 10.0f, c.mask, c.triggers),
              !c.expected.empty());
    EXPECT_EQ(Physics::SphereCast({0, 0, 0}, 0.2f, Vector3::Right(), hit, 10.0f, c.mask, c.triggers),
              !c.expected.empty());
    EXPECT_EQ(Physics::BoxCast({0, 0, 0}, {0.2f, 0.2f, 0.2f}, Vector3::Right(), hit, Quaternion::Identity(),
                               10.0f, c.mask, c.triggers),
              !c.expected.empty());
    EXPECT_EQ(Physics::CheckBox({4, 0, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::Identity(), c.mask, c.triggers),
              !c.expected.empty());
    EXPECT_EQ(Physics::CheckSphere({4, 0, 0}, 0.1f, c.mask, c.triggers), !c.expected.empty());
    EXPECT_EQ(Physics::CheckCapsule({4, -0.1f, 0}, {4, 0.1f, 0}, 0.1f, c.mask, c.triggers),
              !c.expected.empty());
}

// These masks are initialised at namespace scope, ahead of any fixture's SetUp, so GetMask has to
// know the layer names without a level.
const int kGround = LayerMask::GetMask({"Ground"});
const int kPlayer = LayerMask::GetMask({"Player"});
const int kDefault = LayerMask::GetMask({"Default"});

// Two cases set the global switch against the explicit choice: triggers_ignored passes Ignore with
// the switch on, and trigger_layer_only passes Collide with it off and still expects Zone. Only
// the two global_choice cases follow the switch.
INSTANTIATE_TEST_SUITE_P(
    Masks, FilterTest,
    ::testing::Values(
        FilterCase{"all_layers", ~0, QueryTriggerInteraction::Collide, true, {"Wall", "Runner", "Zone"}},
        FilterCase{"ground_only", kGround, QueryTriggerInteraction::Collide, true, {"Wall"}},
        FilterCase{"player_only", kPlayer, QueryTriggerInteraction::Collide, true, {"Runner"}},
        FilterCase{"ground_and_player",
                   kGround | kPlayer,
                   QueryTriggerInteraction::Collide,
                   true,
                   {"Wall", "Runner"}},
        FilterCase{"triggers_ignored", ~0, QueryTriggerInteraction::Ignore, true, {"Wall", "Runner"}},
        FilterCase{
            "global_choice_on", ~0, QueryTriggerInteraction::UseGlobal, true, {"Wall", "Runner", "Zone"}},
        FilterCase{"global_choice_off", ~0, QueryTriggerInteraction::UseGlobal, false, {"Wall", "Runner"}},
        FilterCase{"trigger_layer_only", kDefault, QueryTriggerInteraction::Collide, false, {"Zone"}},
        FilterCase{"trigger_layer_ignored", kDefault, QueryTriggerInteraction::Ignore, true, {}},
        FilterCase{"empty_mask", 0, QueryTriggerInteraction::Collide, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// No mask is passed, so each call shows its own default. Raycast and CheckSphere leave out the
// Ignore Raycast layer, OverlapSphere does not. Its count of 3 includes Zone, so triggers are
// found by default as well.
TEST_F(FilterLevel, DefaultRaycastLayersLeaveOutIgnoreRaycast)
{
    GameObject::Find("Wall")->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    GameObject::Find("Runner")->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    GameObject::Find("Zone")->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Right()));
    EXPECT_EQ(Physics::OverlapSphere({4, 0, 0}, 0.1f).size(), 3u) << "overlaps look at all layers";
    EXPECT_FALSE(Physics::CheckSphere({4, 0, 0}, 0.1f));
}

// ---- shape casts
// --------------------------------------------------------------------------------------------

TEST_F(QueryTest, ShapeCastsReportDistanceNormalAndPoint)
{
    AddBox("Wall", {5.0f, 0.0f, 0.0f}, {1.0f, 4.0f, 4.0f}); // face at x = 4.5
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3::Zero(), 0.5f, Vector3::Right(), hit));
    // The distance is how far the centre of the shape travels until contact: 4.5 - 0.5 = 4 for the
    // sphere, and 4.5 - 0.25 = 4.25 for the box, whose argument gives half extents.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    // The point, unlike the distance, lies on the surface of the wall.
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    ASSERT_TRUE(Physics::BoxCast(Vector3::Zero(), {0.25f, 0.25f, 0.25f}, Vector3::Right(), hit));
    EXPECT_NEAR(hit.distance, 4.25f, 2e-3f);
    // The upright capsule moves sideways, so its radius decides and not its length: again 4.5 -
    // 0.5 = 4.
    ASSERT_TRUE(Physics::CapsuleCast({0, -1, 0}, {0, 1, 0}, 0.5f, Vector3::Right(), hit, 10.0f));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    // A limit of 3.9 ends the cast 0.1 before contact.
    EXPECT_FALSE(Physics::SphereCast(Vector3::Zero(), 0.5f, Vector3::Right(), hit, 3.9f));
}

TEST_F(QueryTest, CastsStartingInsideAColliderReportItOnlyInTheAllForm)
{
    // A falling block's ground check: a flat box cast downwards from inside the block itself.
    AddBox("Block", {0.0f, 5.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    AddBox("Tile", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}); // top at 1.5
    RaycastHit single;
    // The cast starts at the centre of Block, and the single form passes over it. The lower face
    // of the cast box begins at y = 4.75 and the top of Tile is at 1.5, which gives 3.25. The half
    // extent of 0 along z makes the box a flat sheet, which has to work too.
    ASSERT_TRUE(Physics::BoxCast({0, 5, 0}, {0.25f, 0.25f, 0.0f}, Vector3::Down(), single));
    EXPECT_EQ(single.collider->gameObject().Name(), "Tile");
    EXPECT_NEAR(single.distance, 3.25f, 2e-3f);

    const std::vector<RaycastHit> all =
        Physics::BoxCastAll({0, 5, 0}, {0.25f, 0.25f, 0.0f}, Vector3::Down(), Quaternion::Identity(), 24.5f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject().Name(), "Block");
    // A collider overlapped at the start has no real contact. It comes first, with a distance of
    // exactly 0, a zero point and a normal that here opposes the cast, so callers of the All form
    // have to tell such entries from real hits.
    EXPECT_EQ(all[0].distance, 0.0f);
    EXPECT_TRUE(all[0].point == Vector3::Zero());
    EXPECT_TRUE(all[0].normal == Vector3::Up());
    EXPECT_EQ(all[1].collider->gameObject().Name(), "Tile");
    EXPECT_NEAR(all[1].distance, 3.25f, 2e-3f);
}

// ---- overlaps
// ------------------------------------------------------------------------------------------------

TEST_F(QueryTest, TouchingCollidersOverlapAndResultsComeInCreationOrder)
{
    // A pushing block's free-cell test: a unit box one cell below the block touches the block itself.
    AddBox("Block", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    // The tested box spans y = -1.5 to -0.5 and Block ends at -0.5. They share only a face, and
    // that counts as an overlap.
    EXPECT_EQ(Names(Physics::OverlapBox({0, -1, 0}, {0.5f, 0.5f, 0.5f})), std::set<std::string>{"Block"});
    AddBox("Below", {0.0f, -1.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    AddBox("Apart", {0.0f, -3.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    const std::vector<Collider*> found = Physics::OverlapBox({0, -1, 0}, {0.5f, 0.5f, 0.5f});
    // Apart spans y = -3.5 to -2.5, a full unit below the tested box, and is left out.
    ASSERT_EQ(found.size(), 2u);
    // Creation decides the order, not closeness: Below fills the tested box exactly, yet Block
    // comes first.
    EXPECT_EQ(found[0]->gameObject().Name(), "Block");
    EXPECT_EQ(found[1]->gameObject().Name(), "Below");

    // One slot for two overlapping colliders: the older one is kept.
    std::array<Collider*, 1> room{};
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, -1, 0}, {0.5f, 0.5f, 0.5f}, room), 1);
    EXPECT_EQ(room[0]->gameObject().Name(), "Block");
    // The sphere spans y = -2.45 to -1.95, in the gap between Below, which ends at -1.5, and
    // Apart, which starts at -2.5.
    EXPECT_TRUE(Physics::OverlapSphere({0, -2.2f, 0}, 0.25f).empty());
}

// Switching a collider or its object off and on shows in the very next query, with no sync or step
// between. Destruction is expected to show only after an engine step.
TEST_F(QueryTest, DisabledAndInactiveCollidersAreNotFound)
{
    BoxCollider& box = AddBox("Box", Vector3::Zero(), Vector3::One());
    EXPECT_TRUE(Physics::CheckSphere(Vector3::Zero(), 0.1f));
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::CheckSphere(Vector3::Zero(), 0.1f));
    box.SetEnabled(true);
    box.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::CheckSphere(Vector3::Zero(), 0.1f));
    box.gameObject().SetActive(true);
    EXPECT_TRUE(Physics::CheckSphere(Vector3::Zero(), 0.1f));
    Object::Destroy(box.gameObject());
    _engine.Step(kTick);
    EXPECT_FALSE(Physics::CheckSphere(Vector3::Zero(), 0.1f));
}

TEST_F(QueryTest, HitsReadNullOnceTheColliderIsDestroyed)
{
    BoxCollider& box = AddBox("Box", {2.0f, 0.0f, 0.0f}, Vector3::One());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Right(), hit));
    Object::Destroy(box.gameObject());
    EXPECT_TRUE(hit.collider == &box) << "still there until the end of the frame";
    // After this step the reference box must not be used any more. The hit can still be asked,
    // since its collider compares equal to null instead of dangling.
    _engine.Step(kTick);
    EXPECT_TRUE(hit.collider == nullptr);
    EXPECT_EQ(hit.transform(), nullptr);
}

// Round shapes stay round under uneven scale, so the radius takes the largest of the scales that
// act on it, while a capsule's height follows the scale along its own axis.
TEST_F(QueryTest, CapsuleAndSphereCollidersFollowScale)
{
    GameObject& pill = GameObject::Create("Pill");
    pill.Transform().SetLocalScale({2.0f, 3.0f, 1.0f});
    CapsuleCollider& capsule = pill.AddComponent<CapsuleCollider>(); // radius 0.5, height 2 along y
    Physics::SyncTransforms();
    // Along y the height is 2 * 3 = 6. The radius is 0.5 * max(2, 1) = 1, which makes the capsule
    // 2 wide.
    EXPECT_NEAR(capsule.Bounds().Size().y, 6.0f, 1e-3f);
    EXPECT_NEAR(capsule.Bounds().Size().x, 2.0f, 1e-3f);
    // Turned along x, the height becomes 2 * 2 = 4 and the radius 0.5 * max(3, 1) = 1.5, so it is
    // 3 high. The bounds follow without another sync.
    capsule.SetDirection(0);
    EXPECT_NEAR(capsule.Bounds().Size().x, 4.0f, 1e-3f);
    EXPECT_NEAR(capsule.Bounds().Size().y, 3.0f, 1e-3f);

    GameObject& ball = GameObject::Create("Ball");
    ball.Transform().SetLocalScale({1.0f, 4.0f, 1.0f});
    SphereCollider& sphere = ball.AddComponent<SphereCollider>();
    sphere.SetCenter({0.0f, 1.0f, 0.0f});
    Physics::SyncTransforms();
    // The radius is 0.5 * 4 = 2, so the sphere is 4 across on x as well, although the x scale is
    // 1.
    EXPECT_NEAR(sphere.Bounds().Size().x, 4.0f, 1e-3f);
    // The centre offset is scaled too: 1 * 4 = 4.
    EXPECT_NEAR(sphere.Bounds().center.y, 4.0f, 1e-3f);
}

} // namespace
} // namespace Vantrel::Platform::Testing
