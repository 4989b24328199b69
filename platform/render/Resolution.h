#pragma once

namespace Vantrel::Platform
{

// A display mode: size in pixels and refresh rate in hertz.
struct Resolution
{
    int width = 0;
    int height = 0;
    double refreshRate = 60.0;

    bool operator==(const Resolution& other) const = default;
};

} // namespace Vantrel::Platform
