#pragma once

#include "platform/ui/Gradient.h"

namespace Vantrel::Platform
{
class Image;
}

namespace Vantrel::Engine
{

// An image of the dead zone whose colour follows the shrink along a gradient.
struct DeadZoneColorGradient
{
    Platform::Image* Image = nullptr;
    Platform::Gradient Gradient;
};

} // namespace Vantrel::Engine
