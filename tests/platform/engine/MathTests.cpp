/*
 * Pins down the numeric behaviour of the math types with values worked out by hand: rounding,
 * clamping, handedness, rotation order, edge rules, colour conversion and curve evaluation. The
 * tests are independent of each other and mostly call plain functions; one needs a running engine,
 * because its SmoothDamp overload takes the step from the frame time. Vector results that carry
 * rounding errors go through ExpectNear, while EXPECT_EQ on vectors already allows for a tiny
 * difference through their approximate operator==.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <clocale>
#include <unordered_set>

using namespace Vantrel::Platform;

namespace
{

// Compares each component with an absolute tolerance and prints the whole actual vector, so that
// one wrong component is seen in context.
void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance) << actual.ToString();
    EXPECT_NEAR(expected.y, actual.y, tolerance) << actual.ToString();
    EXPECT_NEAR(expected.z, actual.z, tolerance) << actual.ToString();
}

} // namespace

TEST(MathfTest, RoundToIntRoundsHalvesToEven)
{
    struct Case
    {
        float in;
        int out;
    };
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding away from zero
    // would give 3 and 4. The values 2.4999 and 2.501 are no ties and go to the nearer integer.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},    {2.5f, 2},   {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {2.4999f, 2}, {2.501f, 3}, {-2.6f, -3}, {7.0f, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(c.out, Mathf::RoundToInt(c.in)) << c.in;
    // Floor goes down and ceil goes up for negative values too, giving -3 and -2; a plain cast
    // would give -2 for both.
    EXPECT_EQ(-3, Mathf::FloorToInt(-2.5f));
    EXPECT_EQ(-2, Mathf::CeilToInt(-2.5f));
    EXPECT_EQ(21, Mathf::CeilToInt(20.0001f));
    // Single precision: 200 * 0.1f is exactly 20 as a float.
    EXPECT_EQ(20, Mathf::CeilToInt(200.0f * 0.1f));
}

TEST(MathfTest, ScalarHelpers)
{
    EXPECT_EQ(1.0f, Mathf::Clamp01(3.0f));
    EXPECT_EQ(-2, Mathf::Clamp(-5, -2, 4));
    // Lerp limits t to 1 and stops at 10, while the unclamped form carries on to 10 * 2 = 20.
    EXPECT_EQ(10.0f, Mathf::Lerp(0.0f, 10.0f, 2.0f));
    EXPECT_EQ(20.0f, Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f));
    EXPECT_EQ(0.25f, Mathf::InverseLerp(10.0f, 20.0f, 12.5f));
    // Equal ends would mean a division by zero; 0 is expected instead.
    EXPECT_EQ(0.0f, Mathf::InverseLerp(5.0f, 5.0f, 7.0f));
    EXPECT_EQ(1.5f, Mathf::MoveTowards(1.0f, 3.0f, 0.5f));
    // The gap of 0.1 is smaller than the step of 0.5, so the result is the target itself and not
    // 3.4.
    EXPECT_EQ(3.0f, Mathf::MoveTowards(2.9f, 3.0f, 0.5f));
    // Zero counts as positive, unlike in the mathematical sign function.
    EXPECT_EQ(1.0f, Mathf::Sign(0.0f));
    EXPECT_EQ(-1.0f, Mathf::Sign(-0.1f));
    EXPECT_FLOAT_EQ(0.5f, Mathf::Repeat(2.5f, 2.0f));
    // Negative input wraps into the range as well: -0.5 + 2 = 1.5, where std::fmod would keep
    // -0.5.
    EXPECT_FLOAT_EQ(1.5f, Mathf::Repeat(-0.5f, 2.0f));
    // The period is twice the length: 3 is on the way back and gives 4 - 3 = 1, and 4.5 is 0.5
    // into the next period.
    EXPECT_FLOAT_EQ(1.0f, Mathf::PingPong(3.0f, 2.0f));
    EXPECT_FLOAT_EQ(0.5f, Mathf::PingPong(4.5f, 2.0f));
    // 350 - 10 = 340 is more than half a turn, so the shorter way is 340 - 360 = -20.
    EXPECT_FLOAT_EQ(-20.0f, Mathf::DeltaAngle(10.0f, 350.0f));
    EXPECT_FLOAT_EQ(Mathf::PI, 180.0f * Mathf::Deg2Rad);
    EXPECT_FLOAT_EQ(57.29578f, Mathf::Rad2Deg);
    // This is the smallest positive float, not the spacing of floats near 1 that
    // std::numeric_limits calls epsilon, so it is no use as a general tolerance.
    EXPECT_EQ(std::numeric_limits<float>::denorm_min(), Mathf::Epsilon);
}

TEST(MathfTest, ApproximatelyIsRelativeToTheLargerMagnitude)
{
    // The gap of 0.5 is 5e-7 of a million and passes, while the much smaller gap of 0.01 below is
    // 1e-5 of a thousand and fails.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(Mathf::Approximately(1000.0f, 1000.01f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Next to zero the tolerance shrinks along with the larger value, so even 1e-30 counts as
    // different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot)
{
    // State carried from call to call: SmoothDamp reads and updates it, so each smoothed value
    // needs its own, set back to zero before an unrelated use.
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = value;
    // 300 steps of 1/60 s make 5 s, more than sixteen times the smoothing time of 0.3 s, which is
    // ample for settling.
    for (int i = 0; i < 300; ++i)
    {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // The two bounds together demand a steady approach: no step may pass the target or fall
        // behind the step before.
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(10.0f, value, 1e-3f);

    // A speed limit caps the change per step.
    velocity = 0.0f;
    // A top speed of 2 over 0.1 s allows a change of 0.2, although the target is 100 away.
    const float limited = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 2.0f, 0.1f);
    EXPECT_LE(limited, 0.2f + 1e-4f);

    // The angle version takes the short way round: 350 -> 10 moves up through 360.
    velocity = 0.0f;
    const float angle = Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.1f, Mathf::Infinity, 0.05f);
    // The long way round would lead down from 350. The result is not wrapped, so it may pass 360.
    EXPECT_GT(angle, 350.0f);
}

TEST(MathfTest, SmoothDampWithoutADeltaReadsTheFrameTime)
{
    Engine engine;
    // Sets the frame time that the overloads without a delta pick up; it must match the 0.1 passed
    // explicitly below.
    engine.Step(0.1f);
    float velocity = 0.0f;
    // Each call gets its own velocity starting at zero, as a shared one would feed the first
    // result into the second.
    float expectedVelocity = 0.0f;
    const float expected = Mathf::SmoothDamp(0.0f, 5.0f, expectedVelocity, 0.5f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(expected, Mathf::SmoothDamp(0.0f, 5.0f, velocity, 0.5f));
    EXPECT_EQ(expectedVelocity, velocity);
    Vector3 explicitVelocity;
    Vector3 frameVelocity;
    const Vector3 explicitStep =
        Vector3::SmoothDamp({}, {5, 0, 0}, explicitVelocity, 0.5f, Mathf::Infinity, 0.1f);
    // Compared without tolerance, because the approximate operator== could hide a slightly
    // different delta.
    EXPECT_TRUE(explicitStep.ExactlyEquals(Vector3::SmoothDamp({}, {5, 0, 0}, frameVelocity, 0.5f)));
}

TEST(Vector3Test, EqualityIsApproximate)
{
    // A difference of about 1e-6 still counts as equal and one of about 1e-4 does not;
    // ExactlyEquals has no such slack.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
    EXPECT_FALSE(Vector3(1, 2, 3).ExactlyEquals(Vector3(1.000001f, 2, 3)));
}

TEST(Vector3Test, Products)
{
    // Left-handed: right x up = forward.
    ExpectNear(Vector3::Forward(), Vector3::Cross(Vector3::Right(), Vector3::Up()));
    EXPECT_EQ(32.0f, Vector3::Dot({1, 2, 3}, {4, 5, 6}));
    // A vector this short normalizes to zero instead of being blown up to unit length.
    EXPECT_EQ(Vector3::Zero(), Vector3(1e-6f, 0, 0).Normalized());
    ExpectNear({0.6f, 0.8f, 0}, Vector3(3, 4, 0).Normalized());
    EXPECT_FLOAT_EQ(5.0f, Vector3::Distance({1, 1, 1}, {4, 5, 1}));
    ExpectNear({3, 0, 0}, Vector3::ClampMagnitude({10, 0, 0}, 3));
    ExpectNear({1, 0, 0}, Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 1));
    // The length 2 of the second vector must not matter. Project keeps the part along it,
    // ProjectOnPlane the rest, and the two add up to the input (3, 5, 0).
    ExpectNear({0, 5, 0}, Vector3::Project({3, 5, 0}, {0, 2, 0}));
    ExpectNear({3, 0, 0}, Vector3::ProjectOnPlane({3, 5, 0}, {0, 2, 0}));
    ExpectNear({1, 1, 0}, Vector3::Reflect({1, -1, 0}, Vector3::Up()));
}

TEST(Vector3Test, Angles)
{
    EXPECT_NEAR(90.0f, Vector3::Angle(Vector3::Right(), Vector3::Forward()), 1e-4f);
    // A zero vector has no direction; the angle is 0 and not NaN.
    EXPECT_EQ(0.0f, Vector3::Angle(Vector3::Zero(), Vector3::Forward()));
    EXPECT_NEAR(180.0f, Vector3::Angle(Vector3::Right(), Vector3::Left()), 1e-3f);
    // Turning from forward to right is clockwise seen from above: positive about up in a left-handed frame.
    EXPECT_NEAR(90.0f, Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 1e-4f);
    EXPECT_NEAR(-90.0f, Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), 1e-4f);
    // Halfway along the arc the length stays 1, whereas a straight blend would give (0.5, 0, 0.5)
    // with a length of about 0.71.
    ExpectNear(Vector3(1, 0, 1).Normalized(), Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 0.5f));
    // The step limit is in radians: zero leaves the direction alone, and pi is more than the
    // quarter turn needed, so the turn must stop at the target.
    ExpectNear(Vector3(0, 0, 1), Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), 0.0f, 0.0f));
    ExpectNear(Vector3(1, 0, 0),
               Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), Mathf::PI, 0.0f));
}

TEST(Vector3Test, ToStringUsesInvariantLocale)
{
    // Returns null where this locale is not installed. The check then runs under the locale
    // already in force, and there is nothing to reset.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ("(1.50, -2.00, 0.25)", Vector3(1.5f, -2, 0.25f).ToString());
    if (previous != nullptr)
        std::setlocale(LC_NUMERIC, "C");
}

TEST(Vector2Test, BasicsAndConversions)
{
    // Both conversions are implicit: going to two dimensions drops z, and coming back fills it
    // with 0.
    const Vector2 v = Vector3(1, 2, 3);
    EXPECT_EQ(Vector2(1, 2), v);
    const Vector3 back = Vector2(4, 5);
    EXPECT_EQ(Vector3(4, 5, 0), back);
    EXPECT_EQ(Vector2(3, 8), Vector2(1, 2) * Vector2(3, 4));
    // Counterclockwise is positive in the plane, and Perpendicular turns the same way: (x, y)
    // becomes (-y, x).
    EXPECT_NEAR(90.0f, Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 1e-4f);
    EXPECT_EQ(Vector2(-2, 1), Vector2::Perpendicular({1, 2}));
    EXPECT_EQ(Vector2::Zero(), Vector2(0, 0).Normalized());
}

TEST(VectorIntTest, RoundingAndHashing)
{
    EXPECT_EQ(Vector2Int(2, -2), Vector2Int::RoundToInt({2.5f, -2.5f}));
    // Floor and ceil differ on the negative component: -1.1 goes down to -2, and -1.9 goes up to
    // -1.
    EXPECT_EQ(Vector3Int(1, -2, 3), Vector3Int::FloorToInt({1.9f, -1.1f, 3.0f}));
    EXPECT_EQ(Vector3Int(2, -1, 3), Vector3Int::CeilToInt({1.1f, -1.9f, 3.0f}));
    EXPECT_EQ(Vector3(1, 2, 3), static_cast<Vector3>(Vector3Int(1, 2, 3)));
    EXPECT_FLOAT_EQ(5.0f, Vector2Int::Distance({0, 0}, {3, 4}));
    Vector3Int c(5, -5, 0);
    // Works in place and per component: 5 is cut to 3, and -5 is raised to 0.
    c.Clamp({0, 0, 0}, {3, 3, 3});
    EXPECT_EQ(Vector3Int(3, 0, 0), c);
    // The repeated cell collapses, while (3, 2, 1) stays a key of its own although it has the same
    // components in another order.
    std::unordered_set<Vector3Int> cells{{1, 2, 3}, {1, 2, 3}, {3, 2, 1}};
    EXPECT_EQ(2u, cells.size());
    std::unordered_set<Vector2Int> cells2{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(2u, cells2.size());
}

TEST(QuaternionTest, EulerRotatesInTheEngineOrder)
{
    // Fixes the sense of positive turns: about y forward goes to right, about x it goes down, and
    // about z right goes up.
    ExpectNear(Vector3::Right(), Quaternion::Euler(0, 90, 0) * Vector3::Forward());
    ExpectNear(Vector3::Down(), Quaternion::Euler(90, 0, 0) * Vector3::Forward());
    ExpectNear(Vector3::Up(), Quaternion::Euler(0, 0, 90) * Vector3::Right());
    // z first, then x, then y.
    const Quaternion composed = Quaternion::AngleAxis(30, Vector3::Up()) *
                                Quaternion::AngleAxis(40, Vector3::Right()) *
                                Quaternion::AngleAxis(50, Vector3::Forward());
    // In the product the rightmost factor acts first, so it is written in reverse; Euler takes the
    // same angles in the order x, y, z.
    const Quaternion euler = Quaternion::Euler(40, 30, 50);
    EXPECT_EQ(composed, euler);
    const Vector3 p(0.3f, -1.2f, 2.0f);
    ExpectNear(composed * p, euler * p);
}

TEST(QuaternionTest, EulerAnglesRoundTrip)
{
    // Euler angles are not unique: (100, 0, 0) is the same rotation as (80, 180, 180). The cases
    // keep x within a quarter turn of zero, where the same angles come back.
    const Vector3 cases[] = {{10, 20, 30}, {350, 5, 270}, {80, 200, 10}, {0, 0, 0}, {300, 120, 45}};
    for (const auto& e : cases)
    {
        const Vector3 back = Quaternion::Euler(e).EulerAngles();
        ExpectNear(e, back, 2e-3f);
    }
    // Negative inputs come back in [0, 360).
    ExpectNear({0, 270, 0}, Quaternion::Euler(0, -90, 0).EulerAngles(), 2e-3f);
    // Gimbal lock keeps the rotation even though the angles are folded.
    const Quaternion locked = Quaternion::Euler(90, 30, 20);
    const Vector3 lockedAngles = locked.EulerAngles();
    EXPECT_NEAR(90.0f, lockedAngles.x, 0.1f);
    ExpectNear(locked * Vector3(1, 2, 3), Quaternion::Euler(lockedAngles) * Vector3(1, 2, 3), 1e-2f);
}

TEST(QuaternionTest, LookRotationAndFromTo)
{
    ExpectNear(Vector3::Forward(), Quaternion::LookRotation(Vector3::Forward()) * Vector3::Forward());
    const Quaternion look = Quaternion::LookRotation(Vector3::Right());
    ExpectNear(Vector3::Right(), look * Vector3::Forward());
    ExpectNear(Vector3::Up(), look * Vector3::Up());
    EXPECT_EQ(Quaternion::Euler(0, 90, 0), look);
    const Vector3 dir = Vector3(1, 2, -3).Normalized();
    const Quaternion q = Quaternion::LookRotation(dir, Vector3::Up());
    ExpectNear(dir, q * Vector3::Forward());
    // The direction is not level, so the turned up vector cannot equal world up; it just has to
    // stay on the upper side.
    EXPECT_GT((q * Vector3::Up()).y, 0.0f);
    // Degenerate input.
    EXPECT_EQ(Quaternion::Identity(), Quaternion::LookRotation(Vector3::Zero()));
    // Looking along the up vector leaves the roll undefined, but the direction itself must still
    // be met.
    ExpectNear(Vector3::Up(), Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward());
    // Opposite vectors have no single rotation axis; whichever half turn is chosen, forward must
    // end up at back.
    ExpectNear(Vector3::Back(),
               Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward());
    // The factor 3 shows that the length of the inputs does not matter.
    ExpectNear(Vector3::Up(),
               Quaternion::FromToRotation(Vector3::Right(), Vector3::Up() * 3) * Vector3::Right());
}

TEST(QuaternionTest, InterpolationInverseAndAngle)
{
    const Quaternion a = Quaternion::Euler(0, 0, 0);
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Euler(0, 45, 0), Quaternion::Slerp(a, b, 0.5f));
    // t is limited to 1, so 3 ends at b and does not turn further.
    EXPECT_EQ(b, Quaternion::Slerp(a, b, 3.0f));
    // At the midpoint a normalized linear blend equals the spherical one by symmetry, so the same
    // result can be expected here.
    EXPECT_EQ(Quaternion::Euler(0, 45, 0), Quaternion::Lerp(a, b, 0.5f));
    EXPECT_NEAR(90.0f, Quaternion::Angle(a, b), 1e-3f);
    EXPECT_EQ(0.0f, Quaternion::Angle(b, b));
    // q and -q are the same rotation.
    EXPECT_EQ(0.0f, Quaternion::Angle(b, Quaternion(-b.x, -b.y, -b.z, -b.w)));
    EXPECT_NEAR(30.0f, Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 1e-3f);
    const Quaternion q = Quaternion::Euler(10, 70, -30);
    EXPECT_EQ(Quaternion::Identity(), q * Quaternion::Inverse(q));
    const Vector3 p(1, 2, 3);
    ExpectNear(p, Quaternion::Inverse(q) * (q * p));
    float angle = 0;
    Vector3 axis;
    // The axis is given with length sqrt(2) and comes back as a unit vector.
    Quaternion::AngleAxis(75, Vector3(0, 1, 1)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(75.0f, angle, 1e-3f);
    ExpectNear(Vector3(0, 1, 1).Normalized(), axis);
}

TEST(Matrix4x4Test, TRSMatchesComponentsAndInverts)
{
    const Vector3 t(1, 2, 3);
    const Quaternion r = Quaternion::Euler(20, 40, 60);
    const Vector3 s(2, 3, 4);
    const Matrix4x4 m = Matrix4x4::TRS(t, r, s);
    const Vector3 p(0.5f, -1, 2);
    // A point is scaled first, then rotated, then moved.
    ExpectNear(t + r * Vector3::Scale(s, p), m.MultiplyPoint(p));
    ExpectNear(t + r * Vector3::Scale(s, p), m.MultiplyPoint3x4(p));
    // A vector is a direction without a place, so the translation drops out.
    ExpectNear(r * Vector3::Scale(s, p), m.MultiplyVector(p));
    ExpectNear(p, m.Inverse().MultiplyPoint(m.MultiplyPoint(p)));
    const Matrix4x4 product = m * m.Inverse();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(row == col ? 1.0f : 0.0f, product(row, col), 1e-5f);
    // A rotation has determinant 1, which leaves the scale: 2 * 3 * 4 = 24.
    EXPECT_NEAR(24.0f, m.Determinant(), 1e-3f);
    ExpectNear(s, m.LossyScale());
    EXPECT_EQ(r, m.Rotation());
    ExpectNear(t, m.GetPosition());
    // Flattening y to 0 cannot be undone; the inverse of such a matrix is the zero matrix.
    EXPECT_EQ(Matrix4x4::Zero(), Matrix4x4::Scale({1, 0, 1}).Inverse());
    EXPECT_TRUE((Matrix4x4::Translate(t) * Matrix4x4::Translate(-t)).IsIdentity());
    // Multiplication order: (A * B) applies B first.
    const Matrix4x4 tr = Matrix4x4::Translate(t) * Matrix4x4::Rotate(r);
    ExpectNear(t + r * p, tr.MultiplyPoint(p));
}

TEST(Matrix4x4Test, PerspectiveDividesByW)
{
    const Matrix4x4 proj = Matrix4x4::Perspective(90.0f, 1.0f, 1.0f, 100.0f);
    // The view looks along -z, so the near plane lies at z = -1 and the far plane at z = -100.
    // After the divide by w they map to -1 and 1.
    const Vector3 nearPoint = proj.MultiplyPoint({0, 0, -1});
    const Vector3 farPoint = proj.MultiplyPoint({0, 0, -100});
    EXPECT_NEAR(-1.0f, nearPoint.z, 1e-4f);
    EXPECT_NEAR(1.0f, farPoint.z, 1e-4f);
    // With a 90 degree view and aspect 1 the half width at distance 1 is tan(45) = 1, so this
    // point lies on the right edge.
    EXPECT_NEAR(1.0f, proj.MultiplyPoint({1, 0, -1}).x, 1e-4f);
}

TEST(RectTest, ContainsOverlapsAndEdges)
{
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(Vector2(25, 40), r.Center());
    EXPECT_EQ(Vector2(40, 60), r.Max());
    // The minimum edges belong to the rectangle and the maximum edges do not, so neighbours that
    // share an edge never both contain a point.
    EXPECT_TRUE(r.Contains(Vector2(10, 20)));
    EXPECT_FALSE(r.Contains(Vector2(40, 30)));
    // For a Vector3 the z value is ignored.
    EXPECT_TRUE(r.Contains(Vector3(39.9f, 59.9f, 100)));
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 10, 10)));
    // Touching at x = 40 is no overlap.
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 10, 10)));
    // Negative sizes are read as their mirrored rectangle.
    EXPECT_TRUE(Rect(40, 60, -30, -40).Contains(Vector2(25, 40)));
    // Read as mirrored, this spans 30 to 50 on both axes and so reaches into r.
    EXPECT_TRUE(r.Overlaps(Rect(50, 50, -20, -20)));
    // Moves the left edge and keeps the right one at 40, so the width grows from 30 to 40.
    r.SetXMin(0);
    EXPECT_EQ(40.0f, r.width);
    EXPECT_EQ(40.0f, r.XMax());
    EXPECT_EQ(Rect(1, 2, 3, 4), Rect::MinMaxRect(1, 2, 4, 6));
}

TEST(BoundsTest, ContainsIntersectsEncapsulate)
{
    // The second argument is the full size; extents hold half of it.
    Bounds b({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(Vector3(1, 2, 3), b.extents);
    EXPECT_TRUE(b.Contains({1, 2, 3}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // Unlike with Rect, the maximum side counts: this box starts at x = 2 - 1 = 1, just where b
    // ends, and still intersects.
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    // Grows the box just far enough: the maximum x moves to 5, while the minimum stays at -1.
    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_EQ(Vector3(-1, -2, -3), b.Min());
    EXPECT_EQ(Vector3(5, 2, 3), b.Max());
    b.Encapsulate(Bounds({0, 10, 0}, {1, 1, 1}));
    EXPECT_EQ(10.5f, b.Max().y);
    EXPECT_EQ(Vector3(5, 2, 3), Bounds({0, 0, 0}, {10, 4, 6}).ClosestPoint({9, 9, 9}));
}

TEST(ColorTest, NamedColoursAndConversions)
{
    EXPECT_EQ(Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1), Color::Yellow());
    EXPECT_EQ(Color(0, 0, 0, 0), Color::Clear());
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color::Gray());
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color::Lerp(Color::Black(), Color::White(), 0.5f));
    EXPECT_EQ(Color::White(), Color::Lerp(Color::Black(), Color::White(), 7.0f));
    // Alpha is multiplied like the other channels: 1 * 0.5 = 0.5.
    EXPECT_EQ(Color(0.5f, 0, 0, 0.5f), Color::Red() * Color(0.5f, 1, 1, 0.5f));
    EXPECT_EQ(Color32(255, 235, 4, 255), Color32(Color::Yellow()));
    // Out-of-range channels clamp, halves round to even.
    EXPECT_EQ(Color32(0, 255, 128, 64), Color32(Color(-1, 2, 128.0f / 255.0f, 0.25f)));
    const Color back = Color32(51, 102, 153, 255);
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1), back);
    // Byte lerp truncates: 255 * 0.5 = 127.5 -> 127.
    EXPECT_EQ(Color32(50, 100, 127, 127), Color32::Lerp({0, 0, 0, 0}, {100, 200, 255, 255}, 0.5f));
    EXPECT_EQ(Color32(100, 200, 255, 255), Color32::Lerp({0, 0, 0, 0}, {100, 200, 255, 255}, 4.0f));
}

TEST(ColorTest, HtmlStrings)
{
    struct Case
    {
        const char* text;
        bool ok;
        Color32 value;
    };
    // The accepted forms are a hash with 3, 4, 6 or 8 hex digits in either case. Short forms
    // double each digit, so 8 becomes 0x88, and a missing alpha means 255.
    const Case cases[] = {
        {"#85F51A", true, {0x85, 0xF5, 0x1A, 255}},
        {"#85f51a80", true, {0x85, 0xF5, 0x1A, 0x80}},
        {"#F00", true, {255, 0, 0, 255}},
        {"#F008", true, {255, 0, 0, 0x88}},
        {"85F51A", false, {}},
        {"#85F51", false, {}},
        {"#GGGGGG", false, {}},
        {"", false, {}},
        {"#", false, {}},
        {"#85F51A8", false, {}},
    };
    for (const auto& c : cases)
    {
        // Preset to a colour that no case yields, which shows that a failed parse leaves the
        // output untouched.
        Color color = Color::Magenta();
        EXPECT_EQ(c.ok, Color::TryParseHtmlString(c.text, color)) << c.text;
        EXPECT_EQ(c.ok ? c.value : Color32(Color::Magenta()), Color32(color)) << c.text;
    }
    EXPECT_EQ("85F51A", Color::ToHtmlStringRGB(Color(0.52156866f, 0.9607843f, 0.101960786f, 1)));
    EXPECT_EQ("FF0000", Color::ToHtmlStringRGB(Color::Red()));
    // Alpha 0.5 * 255 = 127.5 is a tie and goes to the even 128, written as 80.
    EXPECT_EQ("FFEB0480", Color::ToHtmlStringRGBA(Color(1, 235.0f / 255, 4.0f / 255, 0.5f)));
}

TEST(AnimationCurveTest, EvaluateFactories)
{
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(2.5f, linear.Evaluate(0.5f));
    EXPECT_FLOAT_EQ(5.0f, linear.Evaluate(1.0f));
    // Outside the keys the value of the nearest end key holds.
    EXPECT_FLOAT_EQ(0.0f, linear.Evaluate(-5.0f));
    EXPECT_FLOAT_EQ(10.0f, linear.Evaluate(5.0f));

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(0.5f, ease.Evaluate(0.5f));
    EXPECT_FLOAT_EQ(0.15625f, ease.Evaluate(0.25f)); // 3t^2 - 2t^3
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);

    const AnimationCurve flat = AnimationCurve::Constant(0, 3, 7);
    EXPECT_FLOAT_EQ(7.0f, flat.Evaluate(1.7f));
    // A curve without keys gives 0, and one with a single key gives its value at every time.
    EXPECT_FLOAT_EQ(0.0f, AnimationCurve().Evaluate(1.0f));
    EXPECT_FLOAT_EQ(4.0f, AnimationCurve{Keyframe(1, 4)}.Evaluate(-3.0f));
}

TEST(AnimationCurveTest, HermiteTangentsStepsAndWrap)
{
    // Tangents are slopes per unit time: a segment of length 2 with slope 1 on both ends is a line.
    AnimationCurve curve{Keyframe(0, 0, 0, 1), Keyframe(2, 2, 1, 0)};
    EXPECT_FLOAT_EQ(0.6f, curve.Evaluate(0.6f));
    // Unsorted keys are sorted; an infinite tangent makes a step.
    AnimationCurve step{Keyframe(1, 5, Mathf::Infinity, Mathf::Infinity), Keyframe(0, 1, 0, Mathf::Infinity)};
    EXPECT_FLOAT_EQ(1.0f, step.Evaluate(0.99f));
    // The step happens at the key's own time, which already gives the new value.
    EXPECT_FLOAT_EQ(5.0f, step.Evaluate(1.0f));

    AnimationCurve wrap = AnimationCurve::Linear(0, 0, 1, 1);
    wrap.SetPostWrapMode(WrapMode::Loop);
    // 2.25 is a quarter into the third pass. In ping-pong mode below, 1.25 is on the way back and
    // gives 2 - 1.25 = 0.75.
    EXPECT_NEAR(0.25f, wrap.Evaluate(2.25f), 1e-5f);
    wrap.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_NEAR(0.75f, wrap.Evaluate(1.25f), 1e-5f);

    AnimationCurve keys;
    EXPECT_EQ(0, keys.AddKey(1, 1));
    // The returned index is the place after sorting by time, so this earlier key goes in front of
    // the first one.
    EXPECT_EQ(0, keys.AddKey(0, 0));
    EXPECT_EQ(2, keys.AddKey(2, 0));
    // A second key at an occupied time is refused with -1, and the length stays 3.
    EXPECT_EQ(-1, keys.AddKey(Keyframe(1, 9)));
    EXPECT_EQ(3, keys.Length());
    EXPECT_FLOAT_EQ(0.0f, keys[1].outTangent); // average of +1 and -1
    // Moving a key in time sorts it anew: the key from time 0 lands last, at index 2, and the key
    // at time 1 becomes the first.
    EXPECT_EQ(2, keys.MoveKey(0, Keyframe(3, 3)));
    EXPECT_FLOAT_EQ(1.0f, keys[0].time);
    keys.RemoveKey(0);
    EXPECT_EQ(2, keys.Length());
}
