#pragma once

#include <cstdint>

namespace Vantrel::UI::Tutorial
{

// Where the speech dialog stands around its target; None hides the pointing cursor.
enum class DialogDirection : std::int32_t
{
    Top = 0,
    UpperRight = 1,
    Right = 2,
    LowerRight = 3,
    Bottom = 4,
    LowerLeft = 5,
    Left = 6,
    UpperLeft = 7,
    None = 8,
};

} // namespace Vantrel::UI::Tutorial
