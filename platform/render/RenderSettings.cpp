/*
 * Holds three ambient colours in one process-wide object that all getters and setters reach
 * through Current().
 */
#include "platform/render/RenderSettings.h"

namespace Vantrel::Platform
{

namespace
{
// The colours in force until a setter is called, darkening from sky to ground.
struct Ambient
{
    Color sky{0.212f, 0.227f, 0.259f, 1.0f};
    Color equator{0.114f, 0.125f, 0.133f, 1.0f};
    Color ground{0.047f, 0.043f, 0.035f, 1.0f};
};

Ambient& Current()
{
    static Ambient ambient;
    return ambient;
}
} // namespace

Color RenderSettings::AmbientSkyColor()
{
    return Current().sky;
}

void RenderSettings::SetAmbientSkyColor(const Color& color)
{
    // Stored as given, with no clamping. Getters return copies, so a colour changes only through
    // its setter.
    Current().sky = color;
}

Color RenderSettings::AmbientEquatorColor()
{
    return Current().equator;
}

void RenderSettings::SetAmbientEquatorColor(const Color& color)
{
    Current().equator = color;
}

Color RenderSettings::AmbientGroundColor()
{
    return Current().ground;
}

void RenderSettings::SetAmbientGroundColor(const Color& color)
{
    Current().ground = color;
}

} // namespace Vantrel::Platform
