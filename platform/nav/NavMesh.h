#pragma once

#include "platform/nav/NavMeshHit.h"

#include <optional>

namespace Vantrel::Platform
{

struct Vector3;

// The queries on the current engine's navigation meshes (NavMeshWorld).
class NavMesh
{
public:
    NavMesh() = delete;

    // The nearest point on a mesh within `maxDistance` of `point`, or none (also without a mesh or engine).
    static std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance);
};

} // namespace Vantrel::Platform
