#pragma once

#include "platform/anim/AnimatorCondition.h"

#include <string>
#include <vector>

namespace Vantrel::Platform
{

// A move to another state, taken (at once, at the destination's start) when all its conditions hold and,
// with an exit time, once the state's normalised time has reached it.
struct AnimatorStateTransition
{
    std::string destination;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Where the destination starts (normalised).
    float offset = 0.0f;
    std::vector<AnimatorCondition> conditions;
};

} // namespace Vantrel::Platform
