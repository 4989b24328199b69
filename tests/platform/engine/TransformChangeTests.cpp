/*
 * Checks how transforms report pose changes and that world poses read earlier never go stale. A
 * pose write sets HasChanged on the transform and on what lies below it, and gives them a new
 * ChangeStamp that the world keeps as its latest. The flag is shared and cleared by hand, while
 * stamps let several readers compare on their own. The tests run tables of writes against a small
 * hierarchy, and the last one compares world matrices with those worked out from the local poses
 * alone.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Vantrel::Platform;

namespace
{

// A parent with one child and a grandchild, and an unrelated object; every flag cleared.
class TransformChangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // New transforms start out changed, so the flags must be cleared before a test can see a
        // write of its own.
        for (Transform* t : {&parent, &child, &grandchild, &other, &otherParent})
        {
            t->SetHasChanged(false);
        }
    }

    Engine engine;
    // Members are set up in this order: the engine has to exist before the first object, and each
    // parent before its child.
    Transform& parent = GameObject::Create("Parent").transform();
    Transform& child = GameObject::Create("Child", &parent).transform();
    Transform& grandchild = GameObject::Create("Grandchild", &child).transform();
    Transform& other = GameObject::Create("Other").transform();
    Transform& otherParent = GameObject::Create("OtherParent").transform();
};

// One row of a table of writes; name labels a failure. The second argument of apply matters only
// to the rows that change a parent.
struct Write
{
    std::string name;
    std::function<void(Transform& target, Transform& otherParent)> apply;
};

TEST_F(TransformChangeTest, EveryPoseWriteMarksTheTransformAndItsDescendants)
{
    // The last row writes the current local position back and must count too: a write marks the
    // transform without comparing values.
    const Write writes[] = {
        {"local position",
         [](Transform& t, Transform&) {
             t.SetLocalPosition({1, 2, 3});
         }},
        {"local rotation", [](Transform& t, Transform&) { t.SetLocalRotation(Quaternion::Euler(0, 30, 0)); }},
        {"local euler angles",
         [](Transform& t, Transform&) {
             t.SetLocalEulerAngles({10, 0, 0});
         }},
        {"local scale",
         [](Transform& t, Transform&) {
             t.SetLocalScale({2, 2, 2});
         }},
        {"position",
         [](Transform& t, Transform&) {
             t.SetPosition({4, 5, 6});
         }},
        {"rotation", [](Transform& t, Transform&) { t.SetRotation(Quaternion::Euler(0, 0, 45)); }},
        {"position and rotation",
         [](Transform& t, Transform&) {
             t.SetPositionAndRotation({1, 0, 0}, Quaternion::Euler(0, 90, 0));
         }},
        {"translate",
         [](Transform& t, Transform&) {
             t.Translate({0, 1, 0});
         }},
        {"rotate in self space",
         [](Transform& t, Transform&) {
             t.Rotate({0, 15, 0});
         }},
        {"rotate about an axis", [](Transform& t, Transform&) { t.Rotate(Vector3::Up(), 15, Space::World); }},
        {"look at",
         [](Transform& t, Transform&) {
             t.LookAt(Vector3{5, 0, 5});
         }},
        {"new parent", [](Transform& t, Transform& p) { t.SetParent(&p, true); }},
        {"new parent, local pose kept", [](Transform& t, Transform& p) { t.SetParent(&p, false); }},
        {"a write of the same value",
         [](Transform& t, Transform&) { t.SetLocalPosition(t.LocalPosition()); }},
    };
    for (const Write& write : writes)
    {
        SCOPED_TRACE(write.name);
        // Called again to clear the flags left by the row before, including those from putting the
        // child back under its parent.
        SetUp();
        // SetUp does not reset stamps, so a change can only be seen against the value before the
        // write.
        const std::uint64_t before = child.ChangeStamp();
        write.apply(child, otherParent);
        EXPECT_TRUE(child.HasChanged());
        EXPECT_TRUE(grandchild.HasChanged()) << "a descendant's world pose follows";
        EXPECT_GT(child.ChangeStamp(), before);
        // One write gives a single stamp to the whole subtree, so the numbers are equal and not
        // merely both newer.
        EXPECT_EQ(grandchild.ChangeStamp(), child.ChangeStamp());
        EXPECT_FALSE(parent.HasChanged()) << "an ancestor is not moved by its child";
        EXPECT_FALSE(other.HasChanged());
        EXPECT_EQ(engine.GetWorld().LastTransformStamp(), child.ChangeStamp());
        // Puts the child back for the next row. Its pose is not restored, so the rows build on
        // each other's poses, which is fine because only flags, stamps and parentage matter here.
        child.SetParent(&parent, false);
    }
}

TEST_F(TransformChangeTest, ReadsAndOrderChangesLeaveTheFlagAlone)
{
    Transform& sibling = GameObject::Create("Sibling", &parent).transform();
    // Creating the sibling came after SetUp, so the flags are cleared once more. The stamp is read
    // only after that, because a new transform may move it on.
    child.SetHasChanged(false);
    sibling.SetHasChanged(false);
    const std::uint64_t stamp = engine.GetWorld().LastTransformStamp();
    (void)child.Position();
    (void)child.Rotation();
    (void)child.LossyScale();
    (void)child.LocalToWorldMatrix();
    // The order among siblings does not enter a world pose, so moving the child to the end and
    // back marks neither of them.
    child.SetAsLastSibling();
    child.SetSiblingIndex(0);
    child.SetParent(&parent, true); // already its parent
    EXPECT_FALSE(child.HasChanged());
    EXPECT_FALSE(sibling.HasChanged());
    EXPECT_EQ(engine.GetWorld().LastTransformStamp(), stamp);
}

TEST_F(TransformChangeTest, ReadersKeepTheirOwnViewBesideTheSharedFlag)
{
    // Two readers remember the stamp they saw; the flag is a third reader that clears itself.
    std::uint64_t physicsSeen = grandchild.ChangeStamp();
    std::uint64_t networkSeen = grandchild.ChangeStamp();
    // Written two levels up, so the grandchild changes without being touched itself.
    parent.SetLocalPosition({0, 1, 0});
    EXPECT_TRUE(grandchild.HasChanged());
    grandchild.SetHasChanged(false);
    EXPECT_FALSE(grandchild.HasChanged());
    EXPECT_NE(grandchild.ChangeStamp(), physicsSeen) << "clearing the flag hides nothing from the others";
    // The first reader catches up here; the second still holds its old stamp and must see the same
    // change on its own.
    physicsSeen = grandchild.ChangeStamp();
    EXPECT_NE(grandchild.ChangeStamp(), networkSeen);
    networkSeen = grandchild.ChangeStamp();
    EXPECT_EQ(grandchild.ChangeStamp(), physicsSeen);

    grandchild.SetHasChanged(true);
    EXPECT_TRUE(grandchild.HasChanged()) << "set by hand until cleared";
    EXPECT_EQ(grandchild.ChangeStamp(), physicsSeen) << "setting the flag is not a pose change";
}

TEST_F(TransformChangeTest, NewTransformsStartChanged)
{
    Transform& fresh = GameObject::Create("Fresh", &child).transform();
    EXPECT_TRUE(fresh.HasChanged());
    GameObject& copy = Object::Instantiate(parent.gameObject());
    EXPECT_TRUE(copy.transform().HasChanged());
    // Child 0 of the copy is the copied Child, so the start value holds below the root as well.
    EXPECT_TRUE(copy.transform().GetChild(0).HasChanged());
    EXPECT_FALSE(parent.HasChanged()) << "copying reads the original only";
}

} // namespace

namespace
{

// The world matrix worked out again from the local poses, without anything kept from earlier reads.
Matrix4x4 ChainMatrix(const Transform& t)
{
    const Matrix4x4 local = Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    // Climbs to the root and multiplies on the way back, so the grandchild gives (parent * child)
    // * grandchild. The grouping matters: float products can round differently when grouped
    // another way, and SameMatrix allows no difference.
    return t.Parent() != nullptr ? ChainMatrix(*t.Parent()) * local : local;
}

// Compares without tolerance, so a difference by rounding alone counts. A NaN element also makes
// the matrices differ.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b)
{
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            if (a(row, column) != b(row, column))
            {
                return false;
            }
        }
    }
    return true;
}

// A grandchild's world pose read once, then every kind of write above or on it: each later read is the
// pose worked out from scratch, bit for bit.
TEST_F(TransformChangeTest, WorldPoseReadsFollowEveryWriteAboveThem)
{
    // Here t is the grandchild, so one Parent() step gives the child and two give the parent. The
    // row that moves the child under otherParent is not undone, so the rows that reach the parent
    // in two steps must come before it.
    const Write writes[] = {
        {"the parent moves",
         [](Transform& t, Transform&) {
             t.Parent()->Parent()->SetPosition({3, 1, 0});
         }},
        {"the parent turns",
         [](Transform& t, Transform&) { t.Parent()->Parent()->SetRotation(Quaternion::Euler(0, 0, 30)); }},
        {"the parent grows",
         [](Transform& t, Transform&) {
             t.Parent()->Parent()->SetLocalScale({2, 1, 1});
         }},
        {"the child moves",
         [](Transform& t, Transform&) {
             t.Parent()->SetLocalPosition({0, 4, 0});
         }},
        {"the child changes parent", [](Transform& t, Transform& p) { t.Parent()->SetParent(&p, false); }},
        {"the grandchild moves itself",
         [](Transform& t, Transform&) {
             t.SetLocalPosition({1, 1, 1});
         }},
    };
    // Moved away from the origin, so changing to this parent has a visible effect on the world
    // pose.
    otherParent.SetPosition({-7, 2, 0});
    for (const Write& write : writes)
    {
        SCOPED_TRACE(write.name);
        // This write and the two reads after it settle the world pose before the row is applied.
        // Without them, a later read could be right merely because nothing had been worked out
        // yet.
        grandchild.SetLocalPosition({0.5f, 0, 0});
        (void)grandchild.LocalToWorldMatrix();
        (void)grandchild.Position();
        write.apply(grandchild, otherParent);
        EXPECT_TRUE(SameMatrix(grandchild.LocalToWorldMatrix(), ChainMatrix(grandchild)));
        // The local position is given in the child's space, so it goes through the child's matrix
        // and not the grandchild's own.
        EXPECT_EQ(grandchild.Position(), ChainMatrix(child).MultiplyPoint3x4(grandchild.LocalPosition()));
        EXPECT_TRUE(SameMatrix(child.LocalToWorldMatrix(), ChainMatrix(child)));
    }
}

} // namespace
