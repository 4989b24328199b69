#pragma once

#include "platform/engine/math/Vector2.h"

namespace Vantrel::UI::Tutorial
{

// The highlight effect on a lifted element: its offset, its scale and how often it starts over (seconds).
struct HighlightEffectData
{
    Platform::Vector2 EffectRelativePosition{};
    float EffectScale = 0.0f;
    float FlickerInterval = 0.0f;
};

} // namespace Vantrel::UI::Tutorial
