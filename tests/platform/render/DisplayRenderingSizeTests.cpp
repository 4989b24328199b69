#include "platform/render/Display.h"
#include "platform/render/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Vantrel::Platform;

struct SizeCase
{
    const char* name;
    bool kept;
    std::pair<int, int> asked;
    std::pair<int, int> after;
    std::vector<std::pair<int, int>> heard;
};

class DisplayRenderingSizeTest : public ::testing::TestWithParam<SizeCase>
{
};

// A size asked through Screen changes a free display's rendering size and leaves a kept one's (a window's);
// the display's own size change goes through either way, and a size below 1 is refused by both.
TEST_P(DisplayRenderingSizeTest, TheAskedSizeIsTakenOnlyWhenTheDisplayDoesNotKeepItsOwn)
{
    const SizeCase& c = GetParam();
    Display display(1280, 720);
    display.KeepRenderingSize(c.kept);
    std::vector<std::pair<int, int>> heard;
    display.ResolutionChanged().Subscribe([&](int width, int height) { heard.emplace_back(width, height); });
    Screen::SetResolution(c.asked.first, c.asked.second, FullScreenMode::Windowed);
    EXPECT_EQ(std::make_pair(Screen::Width(), Screen::Height()), c.after);
    EXPECT_EQ(heard, c.heard);

    EXPECT_FALSE(display.SetRenderingSize(0, 720));
    ASSERT_TRUE(display.SetRenderingSize(1600, 900));
    EXPECT_EQ(std::make_pair(display.Width(), display.Height()), std::make_pair(1600, 900));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, DisplayRenderingSizeTest,
    ::testing::Values(SizeCase{"FreeTakesTheSize", false, {1920, 1080}, {1920, 1080}, {{1920, 1080}}},
                      SizeCase{"KeptStaysItsOwn", true, {1920, 1080}, {1280, 720}, {}},
                      SizeCase{"KeptAtItsOwnSizeHearsNothing", true, {1280, 720}, {1280, 720}, {}}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

} // namespace
