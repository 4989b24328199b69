// The client in a window on a virtual X server of the test's own: the race on first-steps played with the
// keyboard through the X server (right held, jump pressed every second, the skill and item keys once) for
// ten seconds of the race. Its log shows the local runner advancing and the countdown's digits drawn, the
// screens at the start and at the end differ, the HUD's countdown digit, top-bar markers, skill and item
// buttons stand in their places over the world, and Escape leaves the race. A mouse drag on the on-screen
// stick runs the runner.

#include "ScreenPicture.h"
#include "WatchedProgram.h"
#include "XTool.h"
#include "XvfbDisplay.h"
#include "platform/engine/math/Color32.h"
#include "platform/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Vantrel::Platform::ImageCodec;
using Vantrel::Testing::ScreenPicture;
using Vantrel::Testing::WatchedProgram;
using Vantrel::Testing::XTool;
using Vantrel::Testing::XvfbDisplay;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Loading the level and the match, on a loaded machine.
constexpr auto kStartDeadline = 240s;
// One second of the race, on a loaded machine.
constexpr auto kSecondDeadline = 60s;

using Region = ScreenPicture::Region;

// Where the countdown screen writes its digits (the middle, a little above the centre).
constexpr Region kDigitRegion{490, 200, 790, 400};
// Within the skill button's face (its dark box, behind the recharge ring and the percentage).
constexpr Region kSkillButtonFace{715, 485, 845, 615};
// Where the HUD has its panels: within each of the top bar's four markers (below the portrait and the
// hit-point bar) and within the item button's frame (beside its content).
constexpr Region kMarkerPanels[] = {
    {140, 111, 150, 116}, {400, 111, 410, 116}, {660, 111, 670, 116}, {920, 111, 930, 116}};
constexpr Region kItemButtonFrame{877, 530, 880, 570};

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Pixels of the texts' colour (white) within the region; the world behind holds none.
int TextPixels(const ImageCodec::Image& image, const Region& region)
{
    return ScreenPicture::Count(image, region,
                                [](const Vantrel::Platform::Color32& pixel)
                                { return pixel.r >= 235 && pixel.g >= 235 && pixel.b >= 235; });
}

// Pixels of the HUD's panel colour (a dark slate, bluer than it is red) within the region; neither the sky
// nor the ground holds it.
int PanelPixels(const ImageCodec::Image& image, const Region& region)
{
    return ScreenPicture::Count(image, region,
                                [](const Vantrel::Platform::Color32& pixel)
                                { return pixel.r < 110 && pixel.g < 130 && pixel.b > pixel.r + 20; });
}
// Pixels of the skill button's box colour (nearly black) within the region; neither the sky, the ground nor
// the runners hold it.
int DarkPixels(const ImageCodec::Image& image, const Region& region)
{
    return ScreenPicture::Count(image, region,
                                [](const Vantrel::Platform::Color32& pixel)
                                { return pixel.r < 40 && pixel.g < 40 && pixel.b < 50; });
}

int DifferentPixels(const ImageCodec::Image& a, const ImageCodec::Image& b)
{
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
    {
        const auto& p = a.pixels[i];
        const auto& q = b.pixels[i];
        count += p.r != q.r || p.g != q.g || p.b != q.b ? 1 : 0;
    }
    return count;
}

// The local runner's position in a line of the race's print ("  3.0s | Player cp 2 rank 1 x 37.0 | ...").
std::optional<float> LocalRunnerX(const std::string& line)
{
    static const std::regex runner(R"(\| Player cp -?\d+ rank -?\d+ x (-?\d+(?:\.\d+)?))");
    std::smatch match;
    if (!std::regex_search(line, match, runner))
    {
        return std::nullopt;
    }
    return std::stof(match[1]);
}

// The race time of a line of the race's print, in whole seconds.
std::optional<int> RaceSecond(const std::string& line)
{
    static const std::regex second(R"(^\s*(\d+)\.\ds \|)");
    std::smatch match;
    if (!std::regex_search(line, match, second))
    {
        return std::nullopt;
    }
    return std::stoi(match[1]);
}

class RaceWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _home = fs::temp_directory_path() / ("vantrel-window-" + std::to_string(std::random_device()()));
        fs::create_directories(_home);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(_home, ignored);
    }

    // The X tool on the display; the test fails with its output when it does not succeed.
    std::string Tool(const std::vector<std::string>& command)
    {
        const Vantrel::Testing::XToolOutcome outcome = XTool::Run(_display, command);
        std::string shown;
        for (const std::string& part : command)
        {
            shown += (shown.empty() ? "" : " ") + part;
        }
        EXPECT_EQ(outcome.status, 0) << "'" << shown
                                     << "' failed (are scripts/packages.txt's X tools installed?)\n"
                                     << outcome.output;
        return outcome.output;
    }

    std::optional<ImageCodec::Image> Screenshot(const std::string& name)
    {
        const fs::path path = _home / name;
        Tool({"import", "-window", "root", path.string()});
        std::string error;
        std::optional<ImageCodec::Image> image = ScreenPicture::Read(path, error);
        EXPECT_TRUE(image) << name << ": " << error;
        return image;
    }

    fs::path _home;
    std::string _display;
};

TEST_F(RaceWindowTest, KeyboardRaceOnFirstStepsAdvancesTheRunnerAndDrawsItsHud)
{
    XvfbDisplay xvfb;
    if (xvfb.Name().empty())
    {
        GTEST_SKIP() << "no virtual X server: " << xvfb.Error();
    }
    _display = xvfb.Name();
    WatchedProgram race(VANTREL_CLIENT_PROGRAM, {"--level", "first-steps", "--seed", "7"}, _home,
                        {{"DISPLAY", _display},
                         {"SDL_AUDIODRIVER", "dummy"},
                         {"VANTREL_CONTENT_DIR", VANTREL_CONTENT_DIR},
                         {"VANTREL_BUILT_CONTENT_DIR", VANTREL_BUILT_CONTENT_DIR}});
    ASSERT_TRUE(race.Started());

    // The window comes up; the X server's keyboard goes to it. The tools wait for both, within a bound.
    const std::string window = Tool({"timeout", "240", "xdotool", "search", "--sync", "--name", "^Vantrel$"});
    ASSERT_FALSE(window.empty()) << race.Output();
    const std::string windowId = window.substr(0, window.find('\n'));
    Tool({"timeout", "60", "xdotool", "windowfocus", "--sync", windowId});

    // The countdown's seconds are drawn before the race starts.
    const std::regex countdown(R"(^screen "[1-9]"$)");
    ASSERT_TRUE(race.WaitForLine([&](const std::string& line) { return std::regex_match(line, countdown); },
                                 kStartDeadline))
        << race.Output();
    const std::optional<ImageCodec::Image> start = Screenshot("start.png");
    ASSERT_TRUE(
        race.WaitForLine([](const std::string& line) { return line == "phase Running"; }, kStartDeadline))
        << race.Output();

    // Ten seconds of the race: right held, jump pressed at every second; the round may end sooner.
    Tool({"xdotool", "keydown", "Right"});
    std::optional<float> firstX;
    float furthestX = 0.0f;
    int seconds = 0;
    while (seconds < 10)
    {
        const std::optional<std::string> line = race.WaitForLine(
            [](const std::string& text) { return RaceSecond(text) || text.rfind("phase ", 0) == 0; },
            kSecondDeadline);
        ASSERT_TRUE(line) << race.Output();
        if (!RaceSecond(*line))
        {
            break; // the round is over before ten seconds
        }
        seconds = *RaceSecond(*line);
        if (const std::optional<float> x = LocalRunnerX(*line))
        {
            firstX = firstX.value_or(*x);
            furthestX = std::max(furthestX, *x);
        }
        Tool({"xdotool", "key", "space"});
        // The action map's skill and item keys reach the runner on the way.
        if (seconds == 3 || seconds == 5)
        {
            Tool({"xdotool", "key", seconds == 3 ? "x" : "z"});
        }
    }
    const std::optional<ImageCodec::Image> end = Screenshot("end.png");
    Tool({"xdotool", "keyup", "Right"});

    ASSERT_TRUE(firstX) << "no line gives the local runner's position\n" << race.Output();
    EXPECT_GT(furthestX, *firstX + 10.0f) << race.Output();

    ASSERT_TRUE(start && end);
    ASSERT_EQ(start->width, kWidth);
    ASSERT_EQ(start->height, kHeight);
    ASSERT_EQ(end->pixels.size(), start->pixels.size());
    EXPECT_GT(DifferentPixels(*start, *end), kWidth * kHeight / 100);
    EXPECT_GT(TextPixels(*start, kDigitRegion), 300) << "no countdown digit drawn";
    EXPECT_LT(TextPixels(*end, kDigitRegion), 300) << "the countdown screen is still drawn in the race";
    EXPECT_GT(DarkPixels(*start, kSkillButtonFace), kSkillButtonFace.Area() / 2)
        << "no skill button at the start";
    EXPECT_GT(DarkPixels(*end, kSkillButtonFace), kSkillButtonFace.Area() / 5)
        << "no skill button at the end";
    for (const Region& marker : kMarkerPanels)
    {
        EXPECT_GT(PanelPixels(*start, marker), marker.Area() / 3)
            << "no top-bar marker at x " << marker.left << " during the countdown";
    }
    EXPECT_GT(PanelPixels(*start, kItemButtonFrame), kItemButtonFrame.Area() / 2)
        << "no item button at the start";
    EXPECT_GT(PanelPixels(*end, kItemButtonFrame), kItemButtonFrame.Area() / 2)
        << "no item button at the end";

    // Escape leaves the race, which is no failure.
    Tool({"xdotool", "key", "Escape"});
    const std::optional<int> status = race.WaitForExit(kStartDeadline);
    ASSERT_TRUE(status) << race.Output();
    EXPECT_EQ(*status, 0) << race.Output();
    EXPECT_NE(race.Output().find("The race was left"), std::string::npos) << race.Output();
    const std::string logged = ReadText(_home / "stderr");
    EXPECT_EQ(logged.find("[Exception]"), std::string::npos) << logged;
}

// The control layouts are made with the race's first runner, and the countdown shows the layout in use (the
// joystick layout, which does not run by itself): the local runner stands still until a mouse drag on the
// stick's area, in the lower left of the screen, runs it the way the drag went, through the HUD's event
// system. The countdown finds every layout's controls where it looks for them.
TEST_F(RaceWindowTest, AMouseDragOnTheOnScreenStickRunsTheRunner)
{
    XvfbDisplay xvfb;
    if (xvfb.Name().empty())
    {
        GTEST_SKIP() << "no virtual X server: " << xvfb.Error();
    }
    _display = xvfb.Name();
    WatchedProgram race(VANTREL_CLIENT_PROGRAM, {"--level", "first-steps", "--seed", "7"}, _home,
                        {{"DISPLAY", _display},
                         {"SDL_AUDIODRIVER", "dummy"},
                         {"VANTREL_CONTENT_DIR", VANTREL_CONTENT_DIR},
                         {"VANTREL_BUILT_CONTENT_DIR", VANTREL_BUILT_CONTENT_DIR}});
    ASSERT_TRUE(race.Started());
    const std::string window = Tool({"timeout", "240", "xdotool", "search", "--sync", "--name", "^Vantrel$"});
    ASSERT_FALSE(window.empty()) << race.Output();
    Tool({"timeout", "60", "xdotool", "windowfocus", "--sync", window.substr(0, window.find('\n'))});
    ASSERT_TRUE(
        race.WaitForLine([](const std::string& line) { return line == "phase Running"; }, kStartDeadline))
        << race.Output();

    // The local runner's place at each of the next race seconds (none when the round ends first).
    const auto nextX = [&race]() -> std::optional<float>
    {
        const std::optional<std::string> line = race.WaitForLine(
            [](const std::string& text) { return LocalRunnerX(text) || text.rfind("phase ", 0) == 0; },
            kSecondDeadline);
        return line ? LocalRunnerX(*line) : std::nullopt;
    };
    std::optional<float> before = nextX();
    before = before ? nextX() : std::nullopt; // landed from the spawn
    const std::optional<float> still = before ? nextX() : std::nullopt;
    ASSERT_TRUE(before && still) << race.Output();
    EXPECT_NEAR(*still, *before, 1.0f) << "the joystick layout does not run by itself\n" << race.Output();

    // Pressed in the stick's area and dragged to the right, held for a few seconds of the race.
    Tool({"xdotool", "mousemove", "240", "520", "mousedown", "1"});
    Tool({"xdotool", "mousemove", "290", "520"});
    Tool({"xdotool", "mousemove", "330", "520"});
    float furthest = *still;
    for (int second = 0; second < 4; ++second)
    {
        const std::optional<float> x = nextX();
        if (!x)
        {
            break;
        }
        furthest = std::max(furthest, *x);
    }
    Tool({"xdotool", "mouseup", "1"});
    EXPECT_GT(furthest, *still + 5.0f) << "the drag on the stick runs the runner\n" << race.Output();

    Tool({"xdotool", "key", "Escape"});
    const std::optional<int> status = race.WaitForExit(kStartDeadline);
    ASSERT_TRUE(status) << race.Output();
    EXPECT_EQ(*status, 0) << race.Output();
    const std::string logged = ReadText(_home / "stderr");
    EXPECT_EQ(logged.find("Input UI for"), std::string::npos) << "a layout's controls were not found\n"
                                                              << logged;
    EXPECT_EQ(logged.find("[Exception]"), std::string::npos) << logged;
}

// Another client destroys the window in the middle of the race (as a window manager's close may): the race
// is left as by Escape, without an X error.
TEST_F(RaceWindowTest, AWindowClosedFromOutsideLeavesTheRaceCleanly)
{
    XvfbDisplay xvfb;
    if (xvfb.Name().empty())
    {
        GTEST_SKIP() << "no virtual X server: " << xvfb.Error();
    }
    _display = xvfb.Name();
    // Once another client has destroyed the X window, the system's D-Bus library and GL driver keep a few
    // allocations they never free, in a driver unloaded by the exit, so no leak suppression can name them;
    // a sanitized build checks this program's own leaks on the Escape case above and here only its memory
    // errors.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string withoutLeakCheck =
        (sanitizer != nullptr && *sanitizer != '\0' ? std::string(sanitizer) + ":" : std::string()) +
        "detect_leaks=0";
    // The software GL driver's rasterizer threads may still read the destroyed window's image after the
    // driver has let it go (a crash inside the driver's own thread, one run in a few dozen under load):
    // the driver rasterizes on the drawing thread here.
    WatchedProgram race(VANTREL_CLIENT_PROGRAM, {"--level", "first-steps", "--seed", "7"}, _home,
                        {{"DISPLAY", _display},
                         {"SDL_AUDIODRIVER", "dummy"},
                         {"LP_NUM_THREADS", "0"},
                         {"ASAN_OPTIONS", withoutLeakCheck},
                         {"VANTREL_CONTENT_DIR", VANTREL_CONTENT_DIR},
                         {"VANTREL_BUILT_CONTENT_DIR", VANTREL_BUILT_CONTENT_DIR}});
    ASSERT_TRUE(race.Started());
    const std::string window = Tool({"timeout", "240", "xdotool", "search", "--sync", "--name", "^Vantrel$"});
    ASSERT_FALSE(window.empty()) << race.Output();
    ASSERT_TRUE(
        race.WaitForLine([](const std::string& line) { return line == "phase Running"; }, kStartDeadline))
        << race.Output();
    Tool({"xdotool", "windowclose", window.substr(0, window.find('\n'))});
    const std::optional<int> status = race.WaitForExit(kStartDeadline);
    ASSERT_TRUE(status) << race.Output();
    EXPECT_EQ(*status, 0) << race.Output() << ReadText(_home / "stderr");
    EXPECT_NE(race.Output().find("The race was left"), std::string::npos) << race.Output();
    const std::string logged = ReadText(_home / "stderr");
    EXPECT_EQ(logged.find("X Error"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("[Exception]"), std::string::npos) << logged;
}

} // namespace
