#pragma once

#include "platform/anim/AnimationEvent.h"

#include <string>
#include <vector>

namespace Vantrel::Platform
{

// The timing of an animation: its length in seconds (read from the game's data), whether it loops, and its
// events in time order. The poses themselves belong to the renderer.
struct AnimationClip
{
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

} // namespace Vantrel::Platform
