/*
 * Keeps a fraction and copies it to a fill image whenever the value or the image changes.
 */
#include "platform/toolkit/ProgressBar.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace Vantrel::Platform
{

ProgressBar::ProgressBar(const ProgressBar& other)
    : Cloneable(other), _value(other._value), _fill(other._fill)
{
}

void ProgressBar::SetValue(float value)
{
    // NaN is replaced before clamping; 1.5 becomes 1 and -0.2 becomes 0.
    _value = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
    Apply();
}

void ProgressBar::SetFill(Image* fill)
{
    _fill = Ref<Image>(fill);
    Apply();
}

void ProgressBar::Apply()
{
    if (Image* fill = _fill.Get())
    {
        fill->SetFillAmount(_value);
    }
}

} // namespace Vantrel::Platform
