#pragma once

#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorStateTransition.h"

#include <string>
#include <vector>

namespace Vantrel::Platform
{

// A layer of an animator controller: its states, the state it starts in and transitions from any state.
struct AnimatorControllerLayer
{
    std::string name;
    std::vector<AnimatorState> states;
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

} // namespace Vantrel::Platform
