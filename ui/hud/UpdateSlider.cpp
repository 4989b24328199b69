/*
 * Feeds one axis of a scroll position to a slider: 1.2 shows as 1, while updateValue keeps 1.2.
 */
#include "ui/hud/UpdateSlider.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::UI::Widgets
{

void UpdateSlider::SliderValue(const Platform::Vector2& position)
{
    updateValue = VerticalMove ? position.y : position.x;
    // std::clamp lets NaN through, so it is caught first.
    const float shown = std::isnan(updateValue) ? 0.0f : std::clamp(updateValue, 0.0f, 1.0f);
    if (Platform::Slider* slider = MySlider.Get())
    {
        slider->SetValue(shown);
    }
}

} // namespace Vantrel::UI::Widgets
