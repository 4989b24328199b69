/*
 * Picks one coordinate by direction, clamps it to 0..1 and blends the two colours there.
 */
#include "platform/ui/UIGradient.h"

#include <algorithm>

namespace Vantrel::Platform
{

Color UIGradient::ColorAt(float s, float t) const
{
    const float along = std::clamp(Along == Direction::Vertical ? t : s, 0.0f, 1.0f);
    return Color::Lerp(Color1, Color2, along);
}

} // namespace Vantrel::Platform
