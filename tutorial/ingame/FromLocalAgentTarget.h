/*
 * Holds an offset and a turn flag, fixed at construction, that the two overrides apply to whatever
 * source the caller passes.
 */
#pragma once

#include "tutorial/ingame/SpawnTarget.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// A fixed offset from the runner; optionally facing the other way (the yaw negated).
class FromLocalAgentTarget final : public SpawnTarget
{
public:
    FromLocalAgentTarget() = default;
    FromLocalAgentTarget(const Platform::Vector3& additivePosition, bool lookOtherSide)
        : _additivePosition(additivePosition), _lookOtherSide(lookOtherSide)
    {
    }

    // The offset is added as it stands, not turned to the source's facing: (10, 0, 0) with an
    // offset of (-3, 0, 0) gives (7, 0, 0).
    Platform::Vector3 GetTargetPosition(const Platform::Vector3& source) const override;
    Platform::Quaternion GetTargetRotation(const Platform::Quaternion& source) const override;

    const Platform::Vector3& AdditivePosition() const { return _additivePosition; }
    bool LookOtherSide() const { return _lookOtherSide; }

private:
    Platform::Vector3 _additivePosition;
    bool _lookOtherSide = false;
};

} // namespace Vantrel::Engine::Tutorial::InGame
