#pragma once

#include "platform/render/CursorShape.h"

namespace Vantrel::Platform
{

// The pointer cursor as the game sets it, on the current Display: a window shows the shape (SDL's system
// cursor), a run without a window records it. Without a display setting it changes nothing.
class PointerCursor
{
public:
    PointerCursor() = delete;

    static void Set(CursorShape shape);
    // The shape last set, Default without a display.
    static CursorShape Current();
};

} // namespace Vantrel::Platform
