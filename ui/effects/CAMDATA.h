#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Effects
{

// A camera's motion over the last frame, as the speed lines read it: its x and y movement since the
// previous frame (world units a frame), the length of that, and its direction (zero below 0.00001).
struct CAMDATA
{
    static constexpr float kStill = 0.00001f;

    Platform::Vector2 direction;
    Platform::Vector2 velocity;
    float speed = 0.0f;

    // Measures the motion from `previous` to `current` and moves `previous` on to `current`.
    void Measure(const Platform::Vector3& current, Platform::Vector3& previous)
    {
        velocity = Platform::Vector2(current.x - previous.x, current.y - previous.y);
        speed = velocity.Magnitude();
        direction = speed > kStill ? velocity / speed : Platform::Vector2::Zero();
        previous = current;
    }
};

} // namespace Vantrel::Effects
