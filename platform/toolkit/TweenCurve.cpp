#include "platform/toolkit/TweenCurve.h"

#include <algorithm>

namespace Vantrel::Platform
{

float EvaluateTweenCurve(TweenCurve curve, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve)
    {
    case TweenCurve::EaseInCubic:
        return t * t * t;
    case TweenCurve::EaseOutCubic:
    {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case TweenCurve::EaseInOutCubic:
    {
        if (t < 0.5f)
        {
            return 4.0f * t * t * t;
        }
        const float u = -2.0f * t + 2.0f;
        return 1.0f - u * u * u / 2.0f;
    }
    case TweenCurve::Linear:
        break;
    }
    return t;
}

} // namespace Vantrel::Platform
