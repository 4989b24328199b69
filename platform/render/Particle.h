#pragma once

#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{

// One live particle of a system, in the system's own space: where it is, the velocity it was given off with
// and how long it has lived (simulation seconds).
struct Particle
{
    Vector3 Position;
    Vector3 Velocity;
    float Age = 0.0f;
};

} // namespace Vantrel::Platform
