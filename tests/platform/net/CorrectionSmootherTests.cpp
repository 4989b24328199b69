/*
 * Drives a CorrectionSmoother as a frame loop would. OnCorrection takes the shown and corrected
 * poses and keeps their difference as an offset, Apply adds it to the true pose, and Advance
 * shrinks it until IsIdle holds. The cases pin down fading, adding up, the distance limit and
 * Reset.
 */
#include "platform/net/CorrectionSmoother.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform::Net
{
namespace
{

const Quaternion kStill = Quaternion::Identity();

TEST(CorrectionSmootherTest, CorrectionIsHiddenAtFirstAndFadesOverItsTime)
{
    CorrectionSmoother smoother(0.1f);
    smoother.OnCorrection({1.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}, kStill, kStill);
    // The rendered place does not jump.
    EXPECT_FLOAT_EQ(smoother.Apply(Vector3(1.5f, 0.0f, 0.0f)).x, 1.0f);
    float last = 0.5f;
    for (int frame = 0; frame < 6; ++frame)
    {
        // Six steps of 1/60 s make up the 0.1 s smoothing time, so the 5 % bound below is checked
        // right at its end.
        smoother.Advance(1.0f / 60.0f);
        const float hidden = -smoother.PositionOffset().x;
        EXPECT_LT(hidden, last);
        EXPECT_GT(hidden, 0.0f);
        last = hidden;
    }
    // After the smoothing time at most 5 % is still hidden, and soon nothing.
    EXPECT_LE(last, 0.5f * 0.05f + 1e-5f);
    for (int frame = 0; frame < 60; ++frame)
    {
        smoother.Advance(1.0f / 60.0f);
    }
    EXPECT_TRUE(smoother.IsIdle());
}

TEST(CorrectionSmootherTest, CorrectionsAddUpAndRotationStaysWhereItWasShown)
{
    CorrectionSmoother smoother(0.2f);
    smoother.OnCorrection({0.0f, 0.0f, 0.0f}, {0.2f, 0.0f, 0.0f}, kStill, kStill);
    // The offsets add up: -0.2 and then -0.3 give -0.5, which brings 0.5 back to 0.
    smoother.OnCorrection({0.2f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, kStill, kStill);
    EXPECT_FLOAT_EQ(smoother.Apply(Vector3(0.5f, 0.0f, 0.0f)).x, 0.0f);

    const Quaternion turned = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    smoother.OnCorrection({}, {}, kStill, turned);
    EXPECT_LT(Quaternion::Angle(smoother.Apply(turned), kStill), 0.01f);
}

TEST(CorrectionSmootherTest, FarCorrectionsAndResetShowAtOnce)
{
    CorrectionSmoother smoother(0.1f, 2.0f);
    // A jump of 3 exceeds the limit of 2 and leaves no offset; the jump of 1 below does.
    smoother.OnCorrection({0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, kStill, kStill);
    EXPECT_TRUE(smoother.IsIdle());
    smoother.OnCorrection({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, kStill, kStill);
    EXPECT_FALSE(smoother.IsIdle());
    smoother.Reset();
    EXPECT_TRUE(smoother.IsIdle());
    EXPECT_FLOAT_EQ(smoother.Apply(Vector3(1.0f, 0.0f, 0.0f)).x, 1.0f);
}

} // namespace
} // namespace Vantrel::Platform::Net
