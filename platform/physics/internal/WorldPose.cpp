/*
 * Folds a transform's local values into those of each ancestor, nearest parent first, until the
 * root has been applied.
 */
#include "platform/physics/internal/WorldPose.h"

#include "platform/engine/Transform.h"

namespace Vantrel::Platform
{

WorldPose WorldPose::Of(const Transform& transform)
{
    WorldPose pose{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    for (const Transform* parent = transform.Parent(); parent != nullptr; parent = parent->Parent())
    {
        const Quaternion& rotation = parent->LocalRotation();
        const Vector3& scale = parent->LocalScale();
        // The parent scales, then rotates, then moves the point: (1, 0, 0) under an unrotated
        // parent at (5, 0, 0) with scale 2 becomes (7, 0, 0).
        pose.position = rotation * Vector3::Scale(scale, pose.position) + parent->LocalPosition();
        pose.rotation = rotation * pose.rotation;
        pose.scale = Vector3::Scale(scale, pose.scale);
    }
    return pose;
}

} // namespace Vantrel::Platform
