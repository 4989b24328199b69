/*
 * Checks that a gradient sorts its keys, blends linearly between neighbours and holds the end
 * colours outside them, including the cases of no keys and of two keys at one time.
 */
#include "platform/ui/Gradient.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform
{
namespace
{

struct GradientCase
{
    float time;
    Color expected;
};

TEST(GradientTest, BlendsBetweenKeysAndHoldsOutside)
{
    // Keys given out of order are sorted.
    const Gradient gradient(
        {{Color(0, 0, 1, 1), 1.0f}, {Color(1, 0, 0, 1), 0.0f}, {Color(0, 1, 0, 1), 0.5f}});
    // At 0.25 the time is half way between red at 0 and green at 0.5, which gives (0.5, 0.5, 0);
    // -1 and 2 take the nearest end key.
    const GradientCase cases[] = {
        {-1.0f, Color(1, 0, 0, 1)}, {0.0f, Color(1, 0, 0, 1)},        {0.25f, Color(0.5f, 0.5f, 0, 1)},
        {0.5f, Color(0, 1, 0, 1)},  {0.75f, Color(0, 0.5f, 0.5f, 1)}, {1.0f, Color(0, 0, 1, 1)},
        {2.0f, Color(0, 0, 1, 1)},
    };
    for (const GradientCase& c : cases)
    {
        const Color actual = gradient.Evaluate(c.time);
        EXPECT_NEAR(actual.r, c.expected.r, 1e-5f) << c.time;
        EXPECT_NEAR(actual.g, c.expected.g, 1e-5f) << c.time;
        EXPECT_NEAR(actual.b, c.expected.b, 1e-5f) << c.time;
        EXPECT_NEAR(actual.a, c.expected.a, 1e-5f) << c.time;
    }
}

TEST(GradientTest, WithoutKeysIsWhiteAndTwoKeysAtOneTimeDoNotDivideByZero)
{
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    const Gradient step({{Color(1, 0, 0, 1), 0.5f}, {Color(0, 0, 1, 1), 0.5f}});
    // At the shared time the first key given wins; any later time is past both and takes the
    // second.
    EXPECT_EQ(step.Evaluate(0.5f), Color(1, 0, 0, 1));
    EXPECT_EQ(step.Evaluate(0.6f), Color(0, 0, 1, 1));
}

} // namespace
} // namespace Vantrel::Platform
