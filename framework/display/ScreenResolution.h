#pragma once

#include "framework/display/ScreenModeWrapper.h"

namespace Vantrel::Tools
{

// A rendering resolution: width and height in pixels and the screen mode.
struct ScreenResolution
{
    int width = 0;
    int height = 0;
    ScreenModeWrapper screenMode;

    bool operator==(const ScreenResolution&) const = default;
};

} // namespace Vantrel::Tools
