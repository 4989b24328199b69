#pragma once

#include "platform/engine/math/Color.h"

namespace Vantrel::Platform
{

// The scene's ambient light: a gradient from the sky colour above over the equator colour to the ground
// colour below. Main thread only.
class RenderSettings
{
public:
    RenderSettings() = delete;

    static Color AmbientSkyColor();
    static void SetAmbientSkyColor(const Color& color);
    static Color AmbientEquatorColor();
    static void SetAmbientEquatorColor(const Color& color);
    static Color AmbientGroundColor();
    static void SetAmbientGroundColor(const Color& color);
};

} // namespace Vantrel::Platform
