/*
 * Forwards the cursor shape to the current display, which holds the state; without one, setting is
 * dropped and reading gives Default.
 */
#include "platform/render/PointerCursor.h"

#include "platform/render/Display.h"

namespace Vantrel::Platform
{

void PointerCursor::Set(CursorShape shape)
{
    if (Display* display = Display::Current())
    {
        display->SetCursor(shape);
    }
}

CursorShape PointerCursor::Current()
{
    const Display* display = Display::Current();
    return display != nullptr ? display->Cursor() : CursorShape::Default;
}

} // namespace Vantrel::Platform
