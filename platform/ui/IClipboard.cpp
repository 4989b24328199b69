/*
 * Keeps one process-wide clipboard pointer, not owned here, and falls back to a memory clipboard
 * while it is null.
 */
#include "platform/ui/IClipboard.h"

#include "platform/ui/MemoryClipboard.h"

namespace Vantrel::Platform
{

namespace
{
IClipboard*& InstalledClipboard()
{
    static IClipboard* installed = nullptr;
    return installed;
}
} // namespace

IClipboard& IClipboard::Instance()
{
    if (IClipboard* installed = InstalledClipboard())
    {
        return *installed;
    }
    // Created on first fallback and kept, so its text survives installing and uninstalling another
    // clipboard.
    static MemoryClipboard memory;
    return memory;
}

void IClipboard::SetInstance(IClipboard* clipboard)
{
    InstalledClipboard() = clipboard;
}

} // namespace Vantrel::Platform
