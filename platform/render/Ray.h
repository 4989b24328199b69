#pragma once

#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{

// A half line: an origin and a unit direction.
struct Ray
{
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    // The direction is normalised.
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.Normalized())
    {
    }

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Vantrel::Platform
