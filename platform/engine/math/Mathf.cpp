/*
 * Rounding, angle, smoothing and power-of-two helpers. The angle versions first reduce the
 * difference to the shorter way round and then work like the plain ones, so their results are not
 * wrapped back to one turn. The SmoothDamp overloads without a time step pass on
 * Time::DeltaTime().
 */
#include "platform/engine/math/Mathf.h"

#include "platform/engine/Time.h"

namespace Vantrel::Platform
{

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
float Mathf::Round(float f)
{
    // Infinity minus its own floor would be NaN, so such values are returned early.
    if (!std::isfinite(f))
        return f;
    const float floor = std::floor(f);
    const float fraction = f - floor; // exact for floats
    if (fraction < 0.5f)
        return floor;
    if (fraction > 0.5f)
        return floor + 1.0f;
    // Exactly half way: pick the even neighbour.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

float Mathf::LerpAngle(float a, float b, float t)
{
    float delta = Repeat(b - a, 360.0f);
    // From 350 to 10 the difference repeats to 20, so halfway is 360; anything above 180 becomes a
    // negative turn.
    if (delta > 180.0f)
        delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    // Moves the target to the equivalent angle nearest to current, so that the plain move takes
    // the shorter way.
    target = current + delta;
    return MoveTowards(current, target, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends: 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// A damped spring step. The caller keeps currentVelocity between calls, as it carries the motion
// from one step to the next.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    // The lower limit keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of e^-x that needs no exponential call.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed. The working target moves with it, so the real one is
    // kept in originalTo for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo))
    {
        output = originalTo;
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime)
{
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value)
{
    if (value <= 1)
        return 1;
    // Subtracting 1 lets exact powers map to themselves. The shifts then fill all bits below the
    // highest: 5 becomes 4, then 7, and the result is 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value)
{
    const int next = NextPowerOfTwo(value);
    const int prev = next >> 1;
    if (prev == 0)
        return next;
    // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8.
    return (value - prev) < (next - value) ? prev : next;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed)
{
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed)
{
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

} // namespace Vantrel::Platform
