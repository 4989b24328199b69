#pragma once

namespace Vantrel::Core::UI
{

// A list's direction: vertical lists put their lines one under another, horizontal ones side by side.
enum class Orientation
{
    Vertical = 0,
    Horizontal = 1,
};

} // namespace Vantrel::Core::UI
