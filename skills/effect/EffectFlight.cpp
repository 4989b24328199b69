/*
 * Holds the arithmetic of flight as functions without state: the caller owns position, velocity
 * and speed and passes them in each tick. A homing step chains AimPoint, Toward, Turn and Advance.
 */
#include "skills/effect/EffectFlight.h"

#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"

#include <algorithm>

namespace Vantrel::Engine
{

Platform::Vector3 EffectFlight::Advance(const Platform::Vector3& position, const Platform::Vector3& along,
                                        float by)
{
    return position + along * by;
}

float EffectFlight::SpeedUp(float speed, float acceleration, float deltaTime, float maximum)
{
    // Speed 10 with acceleration 20 over 0.05 s gives 11, which a maximum of 10.5 cuts to 10.5.
    return std::min(speed + acceleration * deltaTime, maximum);
}

void EffectFlight::StepArc(Platform::Vector3& position, Platform::Vector3& velocity,
                           const Platform::Vector3& pull, float deltaTime)
{
    // The pull comes first: upward velocity 5 with pull -1 over 0.1 s rises 0.4, not 0.5.
    velocity = velocity + pull;
    position = Advance(position, velocity, deltaTime);
}

Platform::Vector3 EffectFlight::AimPoint(const Platform::Transform& target,
                                         const Platform::CharacterController* body)
{
    Platform::Vector3 aim = target.Position();
    if (body != nullptr)
    {
        aim = aim + body->Center();
    }
    return aim;
}

Platform::Vector3 EffectFlight::Toward(const Platform::Vector3& position, const Platform::Vector3& aim)
{
    return (aim - position).Normalized();
}

Platform::Vector3 EffectFlight::Turn(const Platform::Vector3& direction, const Platform::Vector3& toward,
                                     float by)
{
    return (direction + toward * by).Normalized();
}

} // namespace Vantrel::Engine
