// The toolkit's camera-shake and blink feedbacks and its position tweens, on a real engine's frame loop.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/toolkit/BlinkFeedback.h"
#include "platform/toolkit/CameraShakeFeedback.h"
#include "platform/toolkit/FeedbackPlayer.h"
#include "platform/toolkit/PositionTween.h"
#include "platform/toolkit/TweenCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

class FeedbackEffectTest : public ::testing::Test
{
protected:
    // A frame is 20 ms; the frame counts in the tests below are chosen from it.
    static constexpr float kFrame = 0.02f;

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            engine.Step(kFrame);
        }
    }

    Engine engine;
};

TEST_F(FeedbackEffectTest, CameraShakeMovesTheMainCameraAroundWhereItIsAndLeavesItThere)
{
    GameObject& cameraObject = GameObject::Create("Camera");
    // The shake is given no target in this test, so it has to find the camera through this tag.
    cameraObject.SetTag(Camera::kMainCameraTag);
    cameraObject.AddComponent<Camera>();
    cameraObject.transform().SetLocalPosition({1.0f, 2.0f, -10.0f});

    GameObject& feedbacks = GameObject::Create("Feedbacks");
    FeedbackPlayer& player = feedbacks.AddComponent<FeedbackPlayer>();
    CameraShakeFeedback& shake = feedbacks.AddComponent<CameraShakeFeedback>();
    // Shakes for 0.3 s with an amplitude of 0.5. The loop below covers the first 0.2 s, and ten
    // further frames go past the end.
    shake.SetProperties(0.3f, 0.5f, 10.0f, {0.0f, 0.0f, 0.0f});
    Frames(1);

    player.Play();
    EXPECT_TRUE(shake.IsShaking());
    float largest = 0.0f;
    for (int i = 0; i < 10; ++i)
    {
        // Something else moving the camera during the shake keeps its say.
        Vector3 rest = cameraObject.transform().LocalPosition() - shake.CurrentOffset();
        // Takes the shake's offset out, moves the resting place by 0.01 and puts the offset back.
        // The shake must remove its own last offset each frame instead of returning to a
        // remembered position, or this movement would be lost.
        cameraObject.transform().SetLocalPosition(rest + Vector3(0.01f, 0.0f, 0.0f) + shake.CurrentOffset());
        Frames(1);
        const Vector3 offset = shake.CurrentOffset();
        EXPECT_LE(std::abs(offset.x), 0.5f + 1e-4f);
        largest = std::max(largest, offset.Magnitude());
    }
    EXPECT_GT(largest, 0.05f) << "the camera moved";
    Frames(10);
    EXPECT_FALSE(shake.IsShaking());
    const Vector3 end = cameraObject.transform().LocalPosition();
    // Ten moves of 0.01 from x = 1.0 give 1.1, with no remainder of the shake left over.
    EXPECT_NEAR(end.x, 1.1f, 1e-4f);
    EXPECT_NEAR(end.y, 2.0f, 1e-4f);
    EXPECT_NEAR(end.z, -10.0f, 1e-4f);
}

TEST_F(FeedbackEffectTest, CameraShakeSizeFollowsAmplitudeAxesAndIntensityAndFades)
{
    GameObject& target = GameObject::Create("Target");
    GameObject& feedbacks = GameObject::Create("Feedbacks");
    CameraShakeFeedback& shake = feedbacks.AddComponent<CameraShakeFeedback>();
    // An explicit target takes the place of the main camera; this scene has none.
    shake.SetTarget(&target.transform());
    shake.SetProperties(1.0f, 1.0f, 1.0f, {0.0f, 1.0f, 0.0f});
    // OffsetAt is asked for fixed times, so no frame has to be stepped. The intensity of 0.5
    // halves the offsets: x at 0.25 s is 1.0 * 0.5 * 0.75 = 0.375.
    shake.PlayFeedback({}, 0.5f);
    // A quarter period in: sin = 1 on x, fade 0.75.
    EXPECT_NEAR(shake.OffsetAt(0.25f).x, 1.0f * 0.5f * 0.75f, 1e-4f);
    const float y = shake.OffsetAt(0.25f).y;
    // With an amplitude of 1, the axis value of 0 leaves x at a size of 1.0, while the value of 1
    // brings y to 2.0. The sign is left out of the comparison.
    EXPECT_NEAR(std::abs(y),
                2.0f * 0.5f * 0.75f * std::abs(std::sin(std::numbers::pi_v<float> * 0.5f * 1.3f + 1.7f)),
                1e-4f);
    EXPECT_EQ(shake.OffsetAt(1.0f).Magnitude(), 0.0f) << "over at the end";

    shake.StopFeedback();
    EXPECT_FALSE(shake.IsShaking());
    shake.SetProperties(0.0f, 1.0f, 1.0f, {});
    shake.PlayFeedback({}, 1.0f);
    EXPECT_FALSE(shake.IsShaking()) << "a shake without duration does nothing";
}

TEST_F(FeedbackEffectTest, BlinkHidesAndShowsTheRenderersByPeriodAndEndsDrawn)
{
    GameObject& line = GameObject::Create("Line");
    MeshRenderer& renderer = line.AddComponent<MeshRenderer>();
    GameObject& child = GameObject::Create("Child", &line.transform());
    MeshRenderer& childRenderer = child.AddComponent<MeshRenderer>();
    BlinkFeedback& blink = line.AddComponent<BlinkFeedback>();
    // Half of 110 ms is 55 ms, which is no multiple of the 20 ms frame, so no sample in the loop
    // falls on a switch and rounding cannot change the result.
    blink.Period = 0.11f;
    blink.VisibleFraction = 0.5f;
    // Zero means no time limit here; the blink runs until StopFeedback.
    blink.Duration = 0.0f;
    Frames(1);

    blink.PlayFeedback({}, 1.0f);
    std::vector<bool> drawn;
    for (int i = 0; i < 10; ++i)
    {
        Frames(1);
        drawn.push_back(renderer.Enabled());
        // A renderer on a child object has to follow the same rhythm.
        EXPECT_EQ(childRenderer.Enabled(), renderer.Enabled());
    }
    // 20 ms frames: on for 55 ms, off for 55 ms.
    EXPECT_EQ(drawn, (std::vector<bool>{true, true, false, false, false, true, true, true, false, false}));
    // The last sample was hidden, so the renderers being enabled below is the work of the stop.
    blink.StopFeedback();
    EXPECT_TRUE(renderer.Enabled());
    EXPECT_TRUE(childRenderer.Enabled());

    blink.Duration = 0.15f;
    blink.PlayFeedback({}, 1.0f);
    // Runs 0.2 s, past the 0.15 s duration. A blink still going would be 90 ms into its period and
    // hidden, so an enabled renderer shows that it ended drawn.
    Frames(10);
    EXPECT_FALSE(blink.IsBlinking()) << "a timed blink ends by itself";
    EXPECT_TRUE(renderer.Enabled());
}

TEST(TweenCurveTest, CurvesRunFromZeroToOne)
{
    struct Case
    {
        TweenCurve Curve;
        float T;
        float Expected;
    };
    // Ease-in is t cubed, so 0.8 gives 0.512, and ease-out mirrors it: 1 - 0.125 = 0.875. In-out
    // uses 4 * t cubed in the first half, so 0.25 gives 0.0625, and its mirror image in the
    // second. Inputs of -1 and 2 are held to the ends, 0 and 1.
    for (const Case& c :
         {Case{TweenCurve::Linear, 0.5f, 0.5f}, Case{TweenCurve::EaseInCubic, 0.5f, 0.125f},
          Case{TweenCurve::EaseInCubic, 0.8f, 0.512f}, Case{TweenCurve::EaseOutCubic, 0.5f, 0.875f},
          Case{TweenCurve::EaseInOutCubic, 0.25f, 0.0625f}, Case{TweenCurve::EaseInOutCubic, 0.75f, 0.9375f},
          Case{TweenCurve::EaseInCubic, -1.0f, 0.0f}, Case{TweenCurve::EaseInCubic, 2.0f, 1.0f}})
    {
        EXPECT_NEAR(EvaluateTweenCurve(c.Curve, c.T), c.Expected, 1e-5f)
            << static_cast<int>(c.Curve) << " at " << c.T;
    }
}

TEST_F(FeedbackEffectTest, PositionTweenWaitsItsDelayThenEasesInToTheEnd)
{
    GameObject& object = GameObject::Create("Marker");
    PositionTween& tween = object.AddComponent<PositionTween>();
    Frames(1);
    // The 0.1 s delay comes on top of the 0.2 s movement, so the end is reached 0.3 s after this
    // call.
    tween.Play({0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 0.2f, 0.1f, TweenCurve::EaseInCubic);
    Frames(5); // 0.1 s: the delay has just passed
    EXPECT_NEAR(object.transform().Position().x, 0.0f, 1e-3f);
    Frames(5); // 0.2 s: half way in time, an eighth of the way
    EXPECT_NEAR(object.transform().Position().x, 1.25f, 1e-3f);
    // Sixteen frames make 0.32 s, one more than the 0.3 s needed, so rounding in the summed time
    // does not matter. The tween has to land exactly on its end value.
    Frames(6);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_FLOAT_EQ(object.transform().Position().x, 10.0f);

    tween.Play({10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.2f, 0.0f, TweenCurve::Linear);
    // After 0.04 of 0.2 s a fifth of the way from 10 to 0 is done, which leaves x at 8.
    Frames(2);
    tween.Stop();
    Frames(5);
    EXPECT_NEAR(object.transform().Position().x, 8.0f, 1e-3f) << "a stopped tween leaves its object in place";
}

} // namespace
} // namespace Vantrel::Platform
