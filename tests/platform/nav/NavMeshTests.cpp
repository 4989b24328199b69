// Navigation meshes built at run time from colliders: a square floor with a box standing in its middle.
// Walks go around the box, samples snap onto the floor, and where there is no walkable surface nothing is
// found.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>

namespace Vantrel::Platform::Testing
{
namespace
{

// Used both to step the engine and to work out how far and how long the agent may walk, so the two
// always agree.
constexpr float kFrame = 1.0f / 60.0f;
// The floor is 10 m square with its top at y = 0; the box is 2 m square and 2 m high at the centre.
constexpr float kFloorHalf = 5.0f;
constexpr float kBoxHalf = 1.0f;

// Sets up the room but does not build the mesh. Each test calls BuildNavMesh itself, so it can
// also look at the state before the build or change the colliders first.
class RoomFloor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Keeps physics from simulating on its own while a test steps the engine.
        Physics::SetAutoSimulation(false);
        room = &GameObject::Create("Room");
        // Centred at -0.25 with a height of 0.5, the floor has its top at exactly 0. The obstacle,
        // centred at 1 with a height of 2, stands on it from 0 to 2.
        AddBox("Floor", Vector3(0.0f, -0.25f, 0.0f), Vector3(2 * kFloorHalf, 0.5f, 2 * kFloorHalf));
        obstacle = &AddBox("Obstacle", Vector3(0.0f, 1.0f, 0.0f), Vector3(2 * kBoxHalf, 2.0f, 2 * kBoxHalf));
        surface = &room->AddComponent<NavMeshSurface>();
    }

    BoxCollider& AddBox(const std::string& name, const Vector3& centre, const Vector3& size)
    {
        GameObject& box = GameObject::Create(name);
        box.Transform().SetParent(&room->Transform(), false);
        // Set after the parent, so the centre is relative to the room.
        box.Transform().SetLocalPosition(centre);
        BoxCollider& collider = box.AddComponent<BoxCollider>();
        collider.SetSize(size);
        return collider;
    }

    // Whether the point lies over the box's footprint.
    static bool OverBox(const Vector3& p, float margin = 0.0f)
    {
        // Height is ignored, so a point on top of the box counts as over it too. The comparison is
        // strict: a point exactly on the edge is outside. A margin of 0.2 widens the half size
        // from 1 to 1.2.
        return std::abs(p.x) < kBoxHalf + margin && std::abs(p.z) < kBoxHalf + margin;
    }
    // Whether the segment crosses the box's footprint (tested at many points along it).
    static bool CrossesBox(const Vector3& a, const Vector3& b)
    {
        // Takes 201 points including both ends; on a leg of 7 m they lie 3.5 cm apart.
        for (int i = 0; i <= 200; ++i)
        {
            if (OverBox(Vector3::Lerp(a, b, static_cast<float>(i) / 200.0f)))
            {
                return true;
            }
        }
        return false;
    }

    Engine engine;
    // These pointers own nothing and are filled in by SetUp, once the engine above exists.
    GameObject* room = nullptr;
    BoxCollider* obstacle = nullptr;
    NavMeshSurface* surface = nullptr;
};

TEST_F(RoomFloor, AWalkAcrossTheFloorGoesAroundTheObstacle)
{
    // Data() is null when no mesh was built, so the test must stop here on failure before
    // dereferencing it.
    ASSERT_TRUE(surface->BuildNavMesh());
    const NavMeshData& mesh = *surface->Data();
    EXPECT_GT(mesh.PolygonCount(), 0);

    std::array<Vector3, NavMeshData::kMaxCorners> corners{};
    // The straight line between these points passes through the origin, the middle of the box.
    const Vector3 from(-3.5f, 0.0f, 0.2f);
    const Vector3 to(3.5f, 0.0f, -0.2f);
    const int count = mesh.FindPath(from, to, corners);
    // Start, end and at least one bend make three corners. It is an ASSERT because count - 1 is
    // used as an index below.
    ASSERT_GE(count, 3) << "a straight line would cross the box";
    EXPECT_LT(Vector3::Distance(corners[0], from), 0.1f);
    EXPECT_LT(Vector3::Distance(corners[static_cast<std::size_t>(count - 1)], to), 0.1f);
    float length = 0.0f;
    for (int i = 0; i + 1 < count; ++i)
    {
        const Vector3& a = corners[static_cast<std::size_t>(i)];
        const Vector3& b = corners[static_cast<std::size_t>(i + 1)];
        EXPECT_FALSE(CrossesBox(a, b)) << "leg " << i << " runs through the obstacle";
        EXPECT_NEAR(a.y, 0.0f, 0.15f) << "the walk stays on the floor, not on the box";
        length += Vector3::Distance(a, b);
    }
    // The straight line is about 7.01 m. Bending tightly round two corners of the box takes about
    // 7.4 m, so the upper limit leaves room for clearance but not for a long detour.
    EXPECT_GT(length, 7.0f);
    EXPECT_LT(length, 9.5f) << "the walk takes the short way round";

    // A walk to a point just beyond the floor's edge ends on the floor, nearest to it.
    const int toEdge = mesh.FindPath(from, Vector3(5.1f, 0.0f, 3.0f), corners);
    ASSERT_GE(toEdge, 2);
    EXPECT_LE(corners[static_cast<std::size_t>(toEdge - 1)].x, kFloorHalf);
    // With no room for corners the answer is 0, although a path between these points exists.
    EXPECT_EQ(mesh.FindPath(from, to, std::span<Vector3>()), 0);
}

TEST_F(RoomFloor, SamplesSnapOntoTheFloorWithinTheirDistance)
{
    ASSERT_TRUE(surface->BuildNavMesh());
    struct Case
    {
        const char* what;
        Vector3 point;
        float maxDistance;
        bool found;
    };
    // The limits follow from the room. The point beside the edge is 1 m from the floor at x = 5,
    // within its 2 m; the one at x = 20 is 15 m away, beyond its 5 m. From inside the obstacle the
    // floor beside the box is roughly 1 m away, so 3 m is enough.
    const Case cases[] = {
        {"above the open floor", {3.0f, 1.0f, 3.0f}, 2.0f, true},
        {"beside the floor's edge", {6.0f, 0.0f, 2.0f}, 2.0f, true},
        {"inside the obstacle", {0.2f, 0.5f, 0.1f}, 3.0f, true},
        {"far off the floor", {20.0f, 0.0f, 0.0f}, 5.0f, false},
        {"high above the floor", {3.0f, 10.0f, 3.0f}, 2.0f, false},
        {"with a negative distance", {3.0f, 0.0f, 3.0f}, -1.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::optional<NavMeshHit> hit = NavMesh::SamplePosition(c.point, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.found);
        if (!hit)
        {
            // A case that expects no hit is done here, as there is no position to check.
            continue;
        }
        EXPECT_NEAR(hit->position.y, 0.0f, 0.15f);
        EXPECT_LE(std::abs(hit->position.x), kFloorHalf);
        EXPECT_LE(std::abs(hit->position.z), kFloorHalf);
        EXPECT_FALSE(OverBox(hit->position)) << "never on or in the obstacle";
        // The distance is measured in all three axes from the point asked for, not only along the
        // floor.
        EXPECT_NEAR(hit->distance, Vector3::Distance(hit->position, c.point), 1e-3f);
        EXPECT_LE(hit->distance, c.maxDistance);
    }
}

TEST_F(RoomFloor, WithoutAWalkableSurfaceNothingIsFound)
{
    const Vector3 onFloor(3.0f, 0.0f, 3.0f);
    // The 100 m reach rules out distance as the reason for a miss: only a missing mesh can explain
    // it.
    EXPECT_FALSE(NavMesh::SamplePosition(onFloor, 100.0f)) << "not built yet";

    ASSERT_TRUE(surface->BuildNavMesh());
    ASSERT_TRUE(NavMesh::SamplePosition(onFloor, 100.0f));
    surface->SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition(onFloor, 100.0f)) << "a disabled surface is off the world";
    // Enabling brings the surface back with the mesh it already had, without another build.
    surface->SetEnabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition(onFloor, 100.0f));

    // Triggers and inactive objects are not walked on: nothing is left to build from.
    for (BoxCollider* box : room->GetComponentsInChildren<BoxCollider>())
    {
        box->SetIsTrigger(true);
    }
    // A failed build also drops the earlier mesh. Data() turns null and the world holds no mesh,
    // so no walk can use the outdated one.
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_EQ(surface->Data(), nullptr);
    EXPECT_FALSE(NavMesh::SamplePosition(onFloor, 100.0f));
    EXPECT_TRUE(NavMeshWorld::Of(engine).Meshes().empty());

    // A wall (a quad standing upright) is too steep to stand on: no surface either.
    GameObject& wall = GameObject::Create("Wall");
    wall.AddComponent<MeshCollider>().SetPrimitive(CollisionPrimitive::Quad);
    EXPECT_FALSE(wall.AddComponent<NavMeshSurface>().BuildNavMesh());
}

TEST_F(RoomFloor, AnAgentWalksAroundTheObstacleAtItsSpeedAndStopsOnItsDestination)
{
    ASSERT_TRUE(surface->BuildNavMesh());
    GameObject& runner = GameObject::Create("Runner");
    runner.Transform().SetPosition(Vector3(-3.5f, 0.0f, 0.0f));
    NavMeshAgent& agent = runner.AddComponent<NavMeshAgent>();
    agent.SetSpeed(2.0f);
    // The point lies 25 m beyond the floor's edge. A refused destination leaves the agent without
    // a path.
    EXPECT_FALSE(agent.SetDestination(Vector3(30.0f, 0.0f, 0.0f))) << "too far off the mesh";
    EXPECT_FALSE(agent.HasPath());

    ASSERT_TRUE(agent.SetDestination(Vector3(3.5f, 0.0f, 0.0f)));
    // The destination is the point on the mesh, which may differ slightly from the one asked for.
    // The checks on where the agent stops compare against this value.
    const Vector3 destination = agent.Destination();
    EXPECT_LT(Vector3::Distance(destination, Vector3(3.5f, 0.0f, 0.0f)), 0.1f);
    // Read before the first step, while it still covers the whole walk; the travel time is checked
    // against it afterwards.
    const float walk = agent.RemainingDistance();
    EXPECT_GT(walk, 7.0f);

    int frames = 0;
    Vector3 before = runner.Transform().Position();
    // The cap ends the loop if the agent never arrives, and the assertion after it then fails. A
    // walk of about 7.4 m at 2 m/s needs some 222 frames, far below 2000.
    while (agent.HasPath() && frames < 2000)
    {
        engine.Step(kFrame);
        ++frames;
        const Vector3 now = runner.Transform().Position();
        // The margin demands clearance: the agent's centre must stay 0.2 m outside the box, not
        // merely off it.
        ASSERT_FALSE(OverBox(now, 0.2f)) << "frame " << frames << " at " << now.x << ", " << now.z;
        // At 2 m/s a frame allows 2 / 60, about 0.033 m; the small extra absorbs rounding.
        EXPECT_LE(Vector3::Distance(before, now), 2.0f * kFrame + 1e-4f) << "never faster than its speed";
        before = now;
    }
    ASSERT_FALSE(agent.HasPath());
    EXPECT_EQ(runner.Transform().Position(), destination) << "it stands exactly on the walk's end";
    // Distance over speed gives the expected seconds, with two frames of tolerance for the start
    // and the last partial step.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, walk / 2.0f, 2.0f * kFrame);
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.0f);

    // The scaled game clock drives it: a frozen clock holds it still.
    ASSERT_TRUE(agent.SetDestination(Vector3(-3.5f, 0.0f, 3.0f)));
    // The step below still passes a full frame, but at scale 0 the agent must not move.
    Time::SetTimeScale(0.0f);
    engine.Step(kFrame);
    EXPECT_EQ(runner.Transform().Position(), destination);
    // The destination is not set again: the walk has to survive the freeze and go on with the next
    // step.
    Time::SetTimeScale(1.0f);
    engine.Step(kFrame);
    EXPECT_NE(runner.Transform().Position(), destination);
}

} // namespace
} // namespace Vantrel::Platform::Testing
