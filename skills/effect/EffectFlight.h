#pragma once

#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{
class CharacterController;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// The steps of the effects that fly (thrown straight, on an arc or homing on a runner), kept in one place so
// that every kind takes each step with the same float operations in the same order: the state authority's
// record is what every peer shows, and runs are compared position for position.
class EffectFlight
{
public:
    EffectFlight() = delete;

    // `position` moved along `along` scaled by `by` (a velocity and a tick, or a direction and a distance).
    static Platform::Vector3 Advance(const Platform::Vector3& position, const Platform::Vector3& along,
                                     float by);
    // `speed` raised by `acceleration` for `deltaTime`, at most to `maximum`.
    static float SpeedUp(float speed, float acceleration, float deltaTime, float maximum);
    // One tick of an arc: `pull`, a change of velocity per tick (not per second), is added to `velocity`;
    // then `position` advances at the new velocity for `deltaTime`.
    static void StepArc(Platform::Vector3& position, Platform::Vector3& velocity,
                        const Platform::Vector3& pull, float deltaTime);

    // Where a homing flight aims on its target: the target's position, raised by the centre of its character
    // body when it has one.
    static Platform::Vector3 AimPoint(const Platform::Transform& target,
                                      const Platform::CharacterController* body);
    // The unit vector from `position` toward `aim` (zero when they meet).
    static Platform::Vector3 Toward(const Platform::Vector3& position, const Platform::Vector3& aim);
    // `direction` turned by `toward` scaled by `by` (the tick's share of the turn rate), normalised again.
    static Platform::Vector3 Turn(const Platform::Vector3& direction, const Platform::Vector3& toward,
                                  float by);
};

} // namespace Vantrel::Engine
