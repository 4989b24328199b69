// The aim marker over a target detector's choice, in its instant and its tweened mode, on the frame loop.

#include "levelobjects/presentation/VTAimMarker.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/FeedbackPlayer.h"
#include "platform/toolkit/TweenCurve.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine
{
namespace
{

using Platform::Vector3;

// The marker hangs under an owner at x = 100 while its targets are roots near the origin, so a
// world position and a local one differ by 100 and a mix-up of the two fails the checks.
class VTAimMarkerTest : public ::testing::Test
{
protected:
    // Seconds per step; the frame counts in the tween test are worked from it, 5 frames being 0.1
    // s.
    static constexpr float kFrame = 0.02f;

    VTAimMarkerTest()
    {
        Platform::GameObject& owner = Platform::GameObject::Create("Detector");
        owner.transform().SetPosition({100.0f, 0.0f, 0.0f});
        Platform::GameObject& object = Platform::GameObject::Create("Detector_AimMarker", &owner.transform());
        marker = &object.AddComponent<VTAimMarker>();
        marker->Offset = {0.0f, 2.0f, 0.0f};
        first = &Platform::GameObject::Create("First").AddComponent<Platform::FeedbackPlayer>();
        changed = &Platform::GameObject::Create("Changed").AddComponent<Platform::FeedbackPlayer>();
        marker->FirstTargetFeedback = first;
        marker->NewTargetAssignedFeedback = changed;
        a = &Platform::GameObject::Create("A").transform();
        b = &Platform::GameObject::Create("B").transform();
        a->SetPosition({0.0f, 0.0f, 0.0f});
        b->SetPosition({10.0f, 0.0f, 0.0f});
        Frames(1);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            engine.Step(kFrame);
        }
    }
    // The world position, which includes Offset: over a target at y = 0 it reads y = 2.
    Vector3 Where() const { return marker->transform().Position(); }

    Platform::Engine engine;
    VTAimMarker* marker = nullptr;
    Platform::FeedbackPlayer* first = nullptr;
    Platform::FeedbackPlayer* changed = nullptr;
    Platform::Transform* a = nullptr;
    Platform::Transform* b = nullptr;
};

TEST_F(VTAimMarkerTest, InstantMarkerJumpsToEachTargetAndFollowsIt)
{
    EXPECT_EQ(marker->MovementCurve, Platform::TweenCurve::EaseInCubic);
    marker->OverridenPosition = {0.0f, 0.0f, 3.0f};
    Frames(1);
    EXPECT_NEAR(marker->transform().LocalPosition().z, 3.0f, 1e-4f) << "no target: the stick's point";

    marker->SetTarget(a);
    // Read with no frame in between, so SetTarget itself has to move the marker.
    EXPECT_NEAR(Where().y, 2.0f, 1e-4f);
    EXPECT_NEAR(Where().x, 0.0f, 1e-4f);
    Frames(1);
    EXPECT_EQ(first->PlayCount(), 1u);
    EXPECT_EQ(marker->OverridenPosition.Magnitude(), 0.0f) << "a target clears the stick's point";
    a->SetPosition({1.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(Where().x, 1.0f, 1e-4f);

    marker->SetTarget(b);
    EXPECT_NEAR(Where().x, 10.0f, 1e-4f);
    Frames(1);
    EXPECT_EQ(changed->PlayCount(), 1u);
    // Going from one target to another plays only the second feedback; the first one's count stays
    // at 1.
    EXPECT_EQ(first->PlayCount(), 1u);

    marker->Disable();
    EXPECT_FALSE(marker->gameObject().ActiveSelf());
    marker->SetTarget(a);
    EXPECT_TRUE(marker->gameObject().ActiveSelf()) << "a target shows the marker";
}

TEST_F(VTAimMarkerTest, InterpolatedMarkerStaysOnItsTweenForTheDurationThenFollows)
{
    marker->MovementMode = VTAimMarker::MovementModes::Interpolate;
    marker->SetTarget(a);
    EXPECT_NEAR(Where().x, 0.0f, 1e-4f) << "the first target is reached at once";
    // 15 frames are 0.3 s, longer than a 0.2 s tween, so the next move starts from rest at x = 0.
    Frames(15);

    marker->SetTarget(b);
    Frames(5); // 0.1 s of 0.2: ease-in cubic has covered an eighth of the way
    // Half the time gives 0.5 cubed = 0.125 of 10 cells. One frame less would give 0.64 and one
    // more 2.16, so the tolerance also pins the frame count.
    EXPECT_NEAR(Where().x, 1.25f, 0.05f);
    EXPECT_EQ(changed->PlayCount(), 1u);
    b->SetPosition({20.0f, 0.0f, 0.0f});
    Frames(4);
    // After 9 frames the tween is at 0.9, and 0.9 cubed is 0.729: x = 7.29 towards the old place
    // at 10, but 14.58 if it chased the target to 20. The bound of 10.5 tells the two apart.
    EXPECT_LT(Where().x, 10.5f) << "during the tween the marker does not chase its target";
    Frames(3);
    // 12 frames are 0.24 s, past the tween's end.
    EXPECT_NEAR(Where().x, 20.0f, 1e-4f) << "after the tween it follows the target each frame";
    b->SetPosition({25.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(Where().x, 25.0f, 1e-4f);
    EXPECT_NEAR(Where().y, 2.0f, 1e-4f);
}

} // namespace
} // namespace Vantrel::Engine
