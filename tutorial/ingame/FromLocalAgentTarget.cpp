/*
 * Derives a spawn place and rotation from the source passed in, keeping no state between calls.
 */
#include "tutorial/ingame/FromLocalAgentTarget.h"

namespace Vantrel::Engine::Tutorial::InGame
{

Platform::Vector3 FromLocalAgentTarget::GetTargetPosition(const Platform::Vector3& source) const
{
    return source + _additivePosition;
}

Platform::Quaternion FromLocalAgentTarget::GetTargetRotation(const Platform::Quaternion& source) const
{
    if (!_lookOtherSide)
    {
        return source;
    }
    // Euler angles come back in [0, 360).
    const Platform::Vector3 euler = source.EulerAngles();
    // A yaw of 90 becomes -90, the same heading as 270, while pitch and roll stay.
    return Platform::Quaternion::Euler(euler.x, -euler.y, euler.z);
}

} // namespace Vantrel::Engine::Tutorial::InGame
