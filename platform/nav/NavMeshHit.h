#pragma once

#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{

// A point found on a navigation mesh and its distance from the point asked about.
struct NavMeshHit
{
    Vector3 position;
    float distance = 0.0f;
};

} // namespace Vantrel::Platform
