/*
 * Checks how much a physics step reads from the transforms, using the pose read counter of the
 * physics world. The fixture builds a level and steps it until the new colliders have been read; a
 * test then makes a change and counts the reads of the next step. Further checks confirm that
 * changes arrive in the queries and that a controller's own moves cost no read.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Testing
{
namespace
{

// A level of loose boxes and a group of three boxes under one parent; the physics has taken them all over.
class TransformSyncTest : public PhysicsLevel
{
protected:
    void SetUp() override
    {
        PhysicsLevel::SetUp();
        for (int i = 0; i < 50; ++i)
        {
            // Box i stands at x = 2 * i, so box 4 is at x = 8, where a later test looks for it.
            boxes.push_back(&AddBox("Box" + std::to_string(i), {i * 2.0f, 0.5f, 0.0f}, Vector3::One()));
        }
        group = &GameObject::Create("Group").transform();
        for (int i = 0; i < 3; ++i)
        {
            BoxCollider& part = AddBox("Part" + std::to_string(i), {i * 2.0f, 0.5f, 10.0f}, Vector3::One());
            part.transform().SetParent(group, true);
        }
        // These steps use up the reads caused by creating and parenting the boxes, so the tests
        // count from a settled state.
        Physics::Simulate(kTick);
        Physics::Simulate(kTick);
    }

    // The counter keeps running, so only the difference across one Simulate tells what that step
    // read.
    std::uint64_t ReadsOfOneStep()
    {
        PhysicsWorld& world = *PhysicsWorld::Current();
        const std::uint64_t before = world.PoseReadCount();
        Physics::Simulate(kTick);
        return world.PoseReadCount() - before;
    }

    std::vector<BoxCollider*> boxes;
    Transform* group = nullptr;
};

TEST_F(TransformSyncTest, AStepReadsOnlyTheTransformsThatChanged)
{
    struct Case
    {
        std::string name;
        std::function<void()> change;
        // One read per collider whose transform was written, directly or through its parent.
        // Writing back the same position still counts, since values are not compared. The group
        // has no collider and adds nothing itself.
        std::uint64_t reads;
    };
    // The cases run in order on one level and their changes add up. Box 9 joins the group after
    // the two parent cases; ahead of them it would raise their count from 3 to 4.
    const Case cases[] = {
        {"nothing moved", [] {}, 0},
        {"one box moved",
         [this] {
             boxes[7]->transform().Translate({0, 0, 1});
         },
         1},
        {"two boxes moved",
         [this]
         {
             boxes[1]->transform().Translate({0, 0, 1});
             boxes[2]->transform().Rotate({0, 10, 0});
         },
         2},
        {"a box written with its own pose",
         [this] { boxes[3]->transform().SetPosition(boxes[3]->transform().Position()); }, 1},
        {"the parent of three moved",
         [this] {
             group->Translate({1, 0, 0});
         },
         3},
        {"the parent of three scaled",
         [this] {
             group->SetLocalScale({1, 2, 1});
         },
         3},
        {"one box put under another parent", [this] { boxes[9]->transform().SetParent(group, true); }, 1},
        {"a box's layer changed",
         [this] { boxes[4]->gameObject().SetLayer(LayerMask::NameToLayer("Default")); }, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(ReadsOfOneStep(), c.reads);
        EXPECT_EQ(ReadsOfOneStep(), 0u) << "the next step has nothing left to read";
    }
}

TEST_F(TransformSyncTest, ChangesReachTheQueriesAndTheLayerFilter)
{
    // Part0 goes from z = 10 to 15 with its parent, without a write to its own transform.
    group->Translate({0, 0, 5});
    boxes[4]->gameObject().SetLayer(LayerMask::NameToLayer("Default"));
    Physics::Simulate(kTick);
    EXPECT_FALSE(Physics::CheckSphere({0.0f, 0.5f, 10.0f}, 0.2f)) << "the group left";
    EXPECT_TRUE(Physics::CheckSphere({0.0f, 0.5f, 15.0f}, 0.2f)) << "and stands where its parent took it";
    const int ground = LayerMask::GetMask({"Ground"});
    // The box has not moved, so the same spot is probed with two masks and only the layer can make
    // the difference.
    EXPECT_FALSE(Physics::CheckSphere({8.0f, 0.5f, 0.0f}, 0.2f, ground)) << "box 4 left the ground layer";
    EXPECT_TRUE(Physics::CheckSphere({8.0f, 0.5f, 0.0f}, 0.2f, LayerMask::GetMask({"Default"})));
}

TEST_F(TransformSyncTest, AControllersOwnMovesLeaveNothingForTheStep)
{
    AddFloor(0.0f);
    CharacterController& runner = AddController("Runner", {0.0f, 0.01f, -2.0f});
    Physics::Simulate(kTick);
    Settle(runner);
    for (int i = 0; i < 5; ++i)
    {
        // Move changes the runner's position without leaving a read for the step, unlike the
        // direct write below.
        runner.Move({0.1f, -0.01f, 0.0f});
        EXPECT_EQ(ReadsOfOneStep(), 0u);
    }
    // A write from outside (a teleport) is read by the next step.
    runner.transform().SetPosition({3.0f, 0.01f, -2.0f});
    EXPECT_EQ(ReadsOfOneStep(), 1u);
    EXPECT_TRUE(Physics::CheckSphere({3.0f, 1.0f, -2.0f}, 0.1f));
}

} // namespace
} // namespace Vantrel::Platform::Testing
