// The process's clipboard: the memory clipboard without a window, an installed clipboard while installed.

#include "platform/ui/IClipboard.h"
#include "platform/ui/MemoryClipboard.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform
{
namespace
{

TEST(ClipboardInstallation, AnInstalledClipboardTakesTheTextUntilItIsUninstalled)
{
    IClipboard::Instance().SetText("before");
    {
        MemoryClipboard installed;
        IClipboard::SetInstance(&installed);
        IClipboard::Instance().SetText("AB12C");
        EXPECT_EQ(installed.GetText(), "AB12C");
        IClipboard::SetInstance(nullptr);
    }
    EXPECT_EQ(IClipboard::Instance().GetText(), "before") << "the memory clipboard kept its own text";
    IClipboard::Instance().SetText("");
    EXPECT_EQ(IClipboard::Instance().GetText(), "");
}

} // namespace
} // namespace Vantrel::Platform
