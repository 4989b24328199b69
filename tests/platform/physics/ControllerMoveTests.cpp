#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Testing
{
namespace
{

// What one move left: the feet, bit for bit, and the flags.
struct Frame
{
    Vector3 feet;
    CollisionFlags flags = CollisionFlags::None;

    bool operator==(const Frame& other) const
    {
        return std::memcmp(&feet, &other.feet, sizeof feet) == 0 && flags == other.flags;
    }
};

// A walled yard with a step, a block and a second runner, and a scripted walk through it.
class ReplayLevel : public PhysicsLevel
{
protected:
    void SetUp() override
    {
        PhysicsLevel::SetUp();
        AddFloor();
        AddBox("Wall", {6.0f, 2.0f, 0.0f}, {1.0f, 4.0f, 6.0f});
        AddBox("BackWall", {0.0f, 2.0f, 3.0f}, {20.0f, 4.0f, 1.0f});
        AddBox("Step", {-3.0f, 0.125f, 0.0f}, {2.0f, 0.25f, 4.0f});
        AddBox("Block", {2.0f, 0.5f, -1.5f}, {1.0f, 1.0f, 1.0f}, "Ground",
               Quaternion::Euler(0.0f, 30.0f, 0.0f));
        runner = &AddController("Runner", {0.0f, 0.5f, 0.0f});
        other = &AddController("Other", {3.0f, 0.5f, 1.0f});
        Physics::Simulate(kTick);
    }

    static Vector3 Input(int tick)
    {
        const float t = static_cast<float>(tick);
        return {6.0f * kTick * std::cos(t * 0.021f), -0.2f, 5.0f * kTick * std::sin(t * 0.037f)};
    }

    // Moves both runners for ticks [from, to) and steps; returns what the first one did.
    std::vector<Frame> Run(int from, int to)
    {
        std::vector<Frame> frames;
        for (int tick = from; tick < to; ++tick)
        {
            const CollisionFlags flags = runner->Move(Input(tick));
            other->Move(Input(tick + 500) * 0.5f);
            Physics::Simulate(kTick);
            frames.push_back({Feet(*runner), flags});
        }
        return frames;
    }

    CharacterController* runner = nullptr;
    CharacterController* other = nullptr;
};

TEST_F(ReplayLevel, TicksRunAgainFromARestoredStateGiveTheSameResultBitForBit)
{
    constexpr int kRestoreAt = 150;
    constexpr int kEnd = 400;
    std::vector<Frame> first = Run(0, kRestoreAt);
    const Vector3 runnerAt = Feet(*runner);
    const Vector3 otherAt = Feet(*other);
    const std::vector<Frame> forward = Run(kRestoreAt, kEnd);

    // The walk met the wall, the step and the block on the way.
    bool sides = false;
    float highest = 0.0f;
    for (const Frame& frame : forward)
    {
        sides = sides || HasFlags(frame.flags, CollisionFlags::Sides);
        highest = std::max(highest, frame.feet.y);
    }
    EXPECT_TRUE(sides);
    EXPECT_GT(highest, 0.2f) << "climbed the step";

    // Prediction puts the runners back where they were and runs the same ticks again.
    runner->transform().SetPosition(runnerAt);
    other->transform().SetPosition(otherAt);
    const std::vector<Frame> again = Run(kRestoreAt, kEnd);
    ASSERT_EQ(again.size(), forward.size());
    for (std::size_t i = 0; i < forward.size(); ++i)
    {
        ASSERT_TRUE(again[i] == forward[i]) << "tick " << kRestoreAt + i;
    }
}

TEST(ControllerReplay, TheSameWalkOnTheSameLevelInAnotherEngineEndsBitForBitTheSame)
{
    // A second engine builds the same level in another order of creation: the colliders a move meets are
    // taken in a fixed order, whatever the broadphase's layout.
    const auto walk = [](bool reversed)
    {
        Engine engine;
        Physics::SetAutoSimulation(false);
        std::vector<std::function<void()>> builders;
        for (int i = 0; i < 40; ++i)
        {
            builders.push_back(
                [i]
                {
                    GameObject& tile = GameObject::Create("Tile" + std::to_string(i));
                    tile.SetLayer(LayerMask::NameToLayer("Ground"));
                    tile.transform().SetPosition(
                        {static_cast<float>(i) - 20.0f, -0.5f + 0.05f * (i % 3), 0.0f});
                    tile.AddComponent<BoxCollider>();
                });
        }
        if (reversed)
        {
            std::reverse(builders.begin(), builders.end());
        }
        for (const auto& build : builders)
        {
            build();
        }
        GameObject& object = GameObject::Create("Runner");
        object.transform().SetPosition({-15.0f, 0.3f, 0.0f});
        CharacterController& controller = object.AddComponent<CharacterController>();
        controller.SetCenter({0.0f, 1.0f, 0.0f});
        std::vector<Vector3> path;
        for (int tick = 0; tick < 300; ++tick)
        {
            controller.Move({8.0f * kTick, -0.1f, 0.0f});
            Physics::Simulate(kTick);
            path.push_back(controller.transform().Position());
        }
        return path;
    };
    const std::vector<Vector3> a = walk(false);
    const std::vector<Vector3> b = walk(true);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_GT(a.back().x, 0.0f);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Vector3)), 0);
}

// ---- overlaps: the push-out runs whenever something came into the capsule

using OverlapRecoveryTest = PhysicsLevel;

struct Intrusion
{
    std::string name;
    std::string layer;
    // Where the unit box starts.
    Vector3 at;
    // Brings the box into the runner's capsule (the runner stands at x = 0 with its feet at the floor).
    std::function<void(BoxCollider& box, CharacterController& runner)> intrude;
    // The box's starting state.
    std::function<void(BoxCollider& box, CharacterController& runner)> prepare;
};

TEST_F(OverlapRecoveryTest, SomethingThatCameIntoTheCapsuleIsLeftByTheNextMove)
{
    const int player = LayerMask::NameToLayer("Player");
    const int effect = LayerMask::NameToLayer("Effect");
    const Intrusion cases[] = {
        {"a box switched on inside it",
         "Ground",
         {0.5f, 1.0f, 0.0f},
         [](BoxCollider& box, CharacterController&) { box.gameObject().SetActive(true); },
         [](BoxCollider& box, CharacterController&) { box.gameObject().SetActive(false); }},
        {"a box grown into it",
         "Ground",
         {1.5f, 1.0f, 0.0f},
         [](BoxCollider& box, CharacterController&) {
             box.SetSize({2.6f, 1.0f, 1.0f});
         },
         [](BoxCollider& box, CharacterController&) {
             box.SetSize({0.2f, 1.0f, 1.0f});
         }},
        {"its layer's collisions switched back on",
         "Effect",
         {0.5f, 1.0f, 0.0f},
         [player, effect](BoxCollider&, CharacterController&)
         { Physics::IgnoreLayerCollision(player, effect, false); },
         [player, effect](BoxCollider&, CharacterController&)
         { Physics::IgnoreLayerCollision(player, effect, true); }},
        {"an ignored pair no longer ignored",
         "Ground",
         {0.5f, 1.0f, 0.0f},
         [](BoxCollider& box, CharacterController& runner) { Physics::IgnoreCollision(box, runner, false); },
         [](BoxCollider& box, CharacterController& runner) { Physics::IgnoreCollision(box, runner, true); }},
        {"a trigger made solid",
         "Ground",
         {0.5f, 1.0f, 0.0f},
         [](BoxCollider& box, CharacterController&) { box.SetIsTrigger(false); },
         [](BoxCollider& box, CharacterController&) { box.SetIsTrigger(true); }},
        {"the runner put into the box",
         "Ground",
         {-20.0f, 1.0f, 0.0f},
         [](BoxCollider& box, CharacterController& runner)
         {
             box.transform().SetPosition({20.5f, 1.0f, 0.0f});
             Physics::SyncTransforms();
             runner.transform().SetPosition({20.0f, 0.08f, 0.0f});
         },
         [](BoxCollider&, CharacterController&) {}},
    };
    AddFloor();
    for (const Intrusion& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoxCollider& box = AddBox("Intruder", c.at, {1.0f, 1.0f, 1.0f}, c.layer);
        CharacterController& runner = AddController("Runner", {0.0f, 0.3f, 0.0f});
        c.prepare(box, runner);
        Physics::Simulate(kTick);
        Settle(runner);
        runner.Move({0.0f, -0.05f, 0.0f});
        const float before = Feet(runner).x;

        c.intrude(box, runner);
        runner.Move({0.0f, -0.05f, 0.0f});
        const Vector3 feet = Feet(runner);
        const int mask = 1 << box.gameObject().Layer();
        EXPECT_FALSE(Physics::CheckCapsule(feet + Vector3{0.0f, 0.5f, 0.0f}, feet + Vector3{0.0f, 1.5f, 0.0f},
                                           0.49f, mask, QueryTriggerInteraction::Ignore))
            << "still inside, feet at x " << feet.x << " (before " << before << ")";

        Object::Destroy(box.gameObject());
        Object::Destroy(runner.gameObject());
        _engine.Step(kTick);
        Physics::IgnoreLayerCollision(player, effect, false);
    }
}

TEST_F(OverlapRecoveryTest, ALowCeilingTheCapsuleFitsUnderDoesNotStopIt)
{
    // The gap under the slab is above the capsule's top by less than the step offset: the runner walks under
    // it, since nothing stood in its way at its own height.
    AddFloor();
    AddBox("Slab", {4.0f, 2.2f + 0.25f, 0.0f}, {4.0f, 0.5f, 6.0f});
    CharacterController& runner = AddController("Runner", {0.0f, 0.3f, 0.0f});
    Physics::Simulate(kTick);
    Settle(runner);
    bool sides = false;
    for (int i = 0; i < 80; ++i)
    {
        sides = sides || HasFlags(runner.Move({0.1f, -0.05f, 0.0f}), CollisionFlags::Sides);
    }
    EXPECT_FALSE(sides);
    EXPECT_NEAR(Feet(runner).x, 8.0f, 1e-3f);
}

} // namespace
} // namespace Vantrel::Platform::Testing
