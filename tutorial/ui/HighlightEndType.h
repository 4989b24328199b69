#pragma once

#include <cstdint>

namespace Vantrel::UI::Tutorial
{

// How a highlight ends: as soon as its element is lifted, or when the player uses the element.
enum class HighlightEndType : std::int32_t
{
    Immediately = 0,
    DetachOnInteract = 1,
};

} // namespace Vantrel::UI::Tutorial
