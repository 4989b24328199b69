#pragma once

#include <string>

namespace Vantrel::Platform
{

// A call that a clip makes when its playback passes a point: the handler named functionName on the
// animator's object receives it with its parameters.
struct AnimationEvent
{
    // Normalised time within one pass of the clip (0 start, 1 end).
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

} // namespace Vantrel::Platform
