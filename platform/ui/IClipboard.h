#pragma once

#include <string>

namespace Vantrel::Platform
{

// The system clipboard's text. The window installs the desktop's clipboard while it is open; without a window
// (headless, tests) the text is kept in the process's memory clipboard.
class IClipboard
{
public:
    virtual ~IClipboard() = default;

    virtual void SetText(const std::string& text) = 0;
    // The clipboard's text; empty when it holds none.
    virtual std::string GetText() const = 0;

    // The installed clipboard, or the memory clipboard when none is installed.
    static IClipboard& Instance();
    // Installs a clipboard (null: back to the memory clipboard). The installer uninstalls it before it ends.
    static void SetInstance(IClipboard* clipboard);
};

} // namespace Vantrel::Platform
