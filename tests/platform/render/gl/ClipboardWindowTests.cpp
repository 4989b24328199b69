// The window's desktop clipboard: the process's clipboard while the window is open, and a copy reaches the
// X server's selection (read back through SDL).

#include "platform/ui/IClipboard.h"
#include "tests/platform/render/gl/WindowTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Vantrel::Platform
{
namespace
{

TEST(WindowClipboard, TheOpenWindowCopiesToTheDesktopAndGivesTheMemoryClipboardBack)
{
    IClipboard::Instance().SetText("memory");
    {
        REQUIRE_WINDOW(window);
        IClipboard::Instance().SetText("ROOM7 <b>");
        char* desktop = SDL_GetClipboardText();
        ASSERT_NE(desktop, nullptr);
        EXPECT_STREQ(desktop, "ROOM7 <b>");
        SDL_free(desktop);
        EXPECT_EQ(IClipboard::Instance().GetText(), "ROOM7 <b>");
    }
    EXPECT_EQ(IClipboard::Instance().GetText(), "memory") << "closing the window uninstalls its clipboard";
}

} // namespace
} // namespace Vantrel::Platform
