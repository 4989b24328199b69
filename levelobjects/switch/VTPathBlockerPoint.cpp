/*
 * Applies a saved record to a path blocker's end point and fits its joint model to the ground
 * beside it. SetUserData stores the values, then FitJoint probes one unit to each side through
 * IsGroundOccupied. The probes start from the current world position, so the point must be placed
 * before the record is applied.
 */
#include "levelobjects/switch/VTPathBlockerPoint.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <array>

namespace Vantrel::Engine::LevelObjects
{

void VTPathBlockerPoint::SetUserData(const UserLevelEditor::UserPathBlockerSave& save)
{
    _groupID = save.GroupID;
    _signalType = save.SignalType;
    FitJoint();
}

bool VTPathBlockerPoint::IsGroundOccupied(const Platform::Vector3& direction) const
{
    std::array<Platform::Collider*, MaxProbeColliders> found{};
    // The layer is checked after the query, so colliders of other layers take up slots of the
    // buffer too.
    const int count = Platform::Physics::OverlapSphereNonAlloc(
        transform().Position() + direction, ProbeRadius, std::span<Platform::Collider*>(found));
    const int ground = Platform::LayerMask::NameToLayer("Ground");
    for (int i = 0; i < count; ++i)
    {
        if (found[static_cast<std::size_t>(i)] != nullptr &&
            found[static_cast<std::size_t>(i)]->gameObject().Layer() == ground)
        {
            return true;
        }
    }
    return false;
}

void VTPathBlockerPoint::FitJoint()
{
    Platform::Transform* joint = _joint.Get();
    if (joint == nullptr)
    {
        return;
    }
    const bool left = IsGroundOccupied(Platform::Vector3(-1.0f, 0.0f, 0.0f));
    const bool right = IsGroundOccupied(Platform::Vector3(1.0f, 0.0f, 0.0f));
    // With ground on the right only, neither branch runs and the joint keeps its rotation and
    // active state.
    if (left == right)
    {
        joint->gameObject().SetActive(false);
    }
    else if (left)
    {
        joint->SetLocalEulerAngles(Platform::Vector3(0.0f, 0.0f, 180.0f));
    }
}

} // namespace Vantrel::Engine::LevelObjects
