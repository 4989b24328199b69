/*
 * Turns the screen's size or dpi into a canvas scale factor according to the chosen mode. The
 * setters here store their value, two of them limiting it first, and advance the UI generation;
 * ComputeScaleFactor only reads what they stored.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/UIGeneration.h"

#include <cmath>

namespace Vantrel::Platform
{

void CanvasScaler::Changed()
{
    UIGeneration::Advance();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode)
{
    _mode = mode;
    Changed();
}

void CanvasScaler::SetReferenceResolution(const Vector2& resolution)
{
    _referenceResolution = resolution;
    Changed();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode)
{
    _matchMode = mode;
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float weight)
{
    _match = Mathf::Clamp01(weight);
    Changed();
}

void CanvasScaler::SetScaleFactor(float factor)
{
    // The floor keeps the constant factor above zero: 0 or a negative value becomes 0.01.
    _scaleFactor = Mathf::Max(factor, 0.01f);
    Changed();
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight, float screenDpi) const
{
    switch (_mode)
    {
    case ScaleMode::ConstantPixelSize:
        return _scaleFactor;
    case ScaleMode::ScaleWithScreenSize:
    {
        // The divisions and logarithms below need positive sizes; the negated comparisons also
        // catch NaN.
        if (!(_referenceResolution.x > 0.0f) || !(_referenceResolution.y > 0.0f) || !(screenWidth > 0.0f) ||
            !(screenHeight > 0.0f))
        {
            return 1.0f;
        }
        const float widthScale = screenWidth / _referenceResolution.x;
        const float heightScale = screenHeight / _referenceResolution.y;
        switch (_matchMode)
        {
        case ScreenMatchMode::MatchWidthOrHeight:
        {
            // Blending logarithms lets opposite ratios cancel: width scale 2 and height scale 0.5
            // at weight 0.5 give logs 1 and -1, hence a factor of 1, where a plain average would
            // give 1.25.
            const float logWidth = std::log2(widthScale);
            const float logHeight = std::log2(heightScale);
            return std::exp2(Mathf::Lerp(logWidth, logHeight, _match));
        }
        case ScreenMatchMode::Expand:
            return Mathf::Min(widthScale, heightScale);
        case ScreenMatchMode::Shrink:
            return Mathf::Max(widthScale, heightScale);
        }
        return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize:
    {
        // A screen that reports no dpi gets factor 1; with the default of 96, 192 dpi gives 2.
        const float dpi = screenDpi > 0.0f ? screenDpi : _defaultDpi;
        return dpi / _defaultDpi;
    }
    }
    return 1.0f;
}

} // namespace Vantrel::Platform
