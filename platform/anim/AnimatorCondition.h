#pragma once

#include <string>

namespace Vantrel::Platform
{

// One test of a transition on a parameter.
struct AnimatorCondition
{
    enum class Mode
    {
        // A bool (or trigger) is set.
        If = 1,
        IfNot = 2,
        Greater = 3,
        Less = 4,
        Equals = 6,
        NotEqual = 7,
    };

    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0.0f;
};

} // namespace Vantrel::Platform
