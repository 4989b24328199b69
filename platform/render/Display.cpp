/*
 * Holds the current display and its rendering size; displays nest, each remembering the one it
 * replaced.
 */
#include "platform/render/Display.h"

namespace Vantrel::Platform
{

namespace
{
Display* g_current = nullptr;
}

Display::Display(int width, int height)
    : _previous(g_current), _native{width, height, 60.0}, _width(width), _height(height)
{
    g_current = this;
}

Display::~Display()
{
    // A display that is no longer current leaves the newer one in place.
    if (g_current == this)
    {
        g_current = _previous;
    }
}

Display* Display::Current()
{
    return g_current;
}

bool Display::SetResolution(int width, int height, Platform::FullScreenMode mode)
{
    if (width < 1 || height < 1)
    {
        return false;
    }
    _mode = mode;
    // A kept size skips the resize and still reports success.
    return _keepSize || SetRenderingSize(width, height);
}

bool Display::SetRenderingSize(int width, int height)
{
    if (width < 1 || height < 1)
    {
        return false;
    }
    if (width == _width && height == _height)
    {
        return true;
    }
    _width = width;
    _height = height;
    // Raised after both fields are written, so handlers read the new size.
    _resolutionChanged.Invoke(width, height);
    return true;
}

} // namespace Vantrel::Platform
