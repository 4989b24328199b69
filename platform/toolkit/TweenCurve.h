#pragma once

#include <cstdint>

namespace Vantrel::Platform
{

// The easing of a tween: the share of the way done at a share t (0..1) of its time.
enum class TweenCurve : std::int32_t
{
    Linear = 0,
    EaseInCubic = 1,
    EaseOutCubic = 2,
    EaseInOutCubic = 3,
};

// t is clamped to 0..1; every curve gives 0 at 0 and 1 at 1.
float EvaluateTweenCurve(TweenCurve curve, float t);

} // namespace Vantrel::Platform
