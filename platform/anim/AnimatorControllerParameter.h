#pragma once

#include "platform/anim/AnimatorControllerParameterType.h"

#include <string>

namespace Vantrel::Platform
{

// A named value of an animator that transitions test and code sets.
struct AnimatorControllerParameter
{
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    // Animator::StringToHash(name).
    int nameHash = 0;
};

} // namespace Vantrel::Platform
