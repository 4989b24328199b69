#pragma once

#include "platform/anim/AnimationEvent.h"

#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

// The timing of an animation: its length in seconds (read from the game's data), whether it loops, its
// events in time order and the objects it switches on or off. The poses themselves belong to the renderer.
struct AnimationClip
{
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    // Objects below the animator (paths from its object) that the clip switches on or off, as a clip's
    // activity curves do: applied when a state playing the clip is entered.
    std::vector<std::pair<std::string, bool>> activeObjects;
};

} // namespace Vantrel::Platform
