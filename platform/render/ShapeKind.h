#pragma once

#include <cstdint>

namespace Vantrel::Platform
{

// The kinds of shape of the immediate-mode shape list.
enum class ShapeKind : std::int32_t
{
    // An outline of a circle.
    Circle = 0,
    // A straight segment.
    Line = 1,
    // A filled sector of a circle.
    SolidArc = 2,
};

} // namespace Vantrel::Platform
