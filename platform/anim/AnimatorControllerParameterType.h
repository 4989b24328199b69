#pragma once

namespace Vantrel::Platform
{

enum class AnimatorControllerParameterType
{
    Float = 1,
    Int = 3,
    Bool = 4,
    // A bool that a transition using it resets.
    Trigger = 9,
};

} // namespace Vantrel::Platform
