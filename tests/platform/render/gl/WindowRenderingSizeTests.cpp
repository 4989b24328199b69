#include "platform/render/Screen.h"
#include "platform/render/gl/Window.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

using namespace Vantrel::Platform;

// The window is what is drawn into: a rendering size asked through Screen (as the game's resolution setting
// does) leaves the screen at the window's own drawable size, whatever size is asked, takes the mode asked and
// tells the screen's listeners of no change.
TEST(WindowRenderingSizeTest, ARenderingSizeAskedThroughTheScreenStaysTheWindowsOwn)
{
    REQUIRE_WINDOW(window);
    std::vector<std::pair<int, int>> heard;
    window->Display().ResolutionChanged().Subscribe([&](int width, int height)
                                                    { heard.emplace_back(width, height); });
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{640, 360}})
    {
        Screen::SetResolution(width, height, FullScreenMode::FullScreenWindow);
        EXPECT_EQ(Screen::Width(), window->Width()) << width << " x " << height;
        EXPECT_EQ(Screen::Height(), window->Height()) << width << " x " << height;
    }
    EXPECT_EQ(window->Display().FullScreenMode(), FullScreenMode::FullScreenWindow);
    EXPECT_TRUE(heard.empty());
}

} // namespace
