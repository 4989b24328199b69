#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{

class Transform;

// A transform's world position, rotation and lossy scale, read in one walk up the hierarchy.
struct WorldPose
{
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();

    static WorldPose Of(const Transform& transform);

    // Exact comparison: a pose that was not written compares equal.
    bool SameAs(const WorldPose& other) const
    {
        return position.ExactlyEquals(other.position) && scale.ExactlyEquals(other.scale) &&
               rotation.x == other.rotation.x && rotation.y == other.rotation.y &&
               rotation.z == other.rotation.z && rotation.w == other.rotation.w;
    }

    // A point given in the transform's local space, in world space.
    Vector3 TransformPoint(const Vector3& local) const
    {
        return position + rotation * Vector3::Scale(scale, local);
    }
};

} // namespace Vantrel::Platform
