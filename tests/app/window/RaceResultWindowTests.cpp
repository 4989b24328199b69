// The client in a window on a virtual X server of the test's own races a level to its end (right held,
// jump pressed every second). The last frame, which the client writes itself once the result has stood for
// its time, is the match's own result screen: the panel over the result stage's runner models, its lobby
// button, and the runner panel's slots along the bottom; a time attack ends on the drawn leaderboard with the
// local run's row highlighted. The race's bright world no longer shows through.

#include "ScreenPicture.h"
#include "WatchedProgram.h"
#include "XTool.h"
#include "XvfbDisplay.h"
#include "platform/engine/math/Color32.h"
#include "platform/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Vantrel::Platform::Color32;
using Vantrel::Platform::ImageCodec;
using Vantrel::Testing::ScreenPicture;
using Vantrel::Testing::WatchedProgram;
using Vantrel::Testing::XTool;
using Vantrel::Testing::XvfbDisplay;

constexpr int kResultWidth = 1280;
constexpr int kResultHeight = 720;
// Loading the level and the match, on a loaded machine.
constexpr auto kResultStartDeadline = 240s;
// The whole race and the result's time on screen, on a loaded machine.
constexpr auto kRaceEndDeadline = 300s;

using ResultRegion = ScreenPicture::Region;

// Within the lobby button, beside its label.
constexpr ResultRegion kLobbyButton{630, 575, 970, 585};
// The result panel right of the rank badge and above the stage's models, where the race showed the sky.
constexpr ResultRegion kResultPanel{480, 80, 1080, 360};
// The result stage's first three models behind the panel, and a gap between two of them.
constexpr ResultRegion kStageModels[] = {{465, 400, 505, 480}, {625, 410, 655, 470}, {775, 400, 815, 480}};
constexpr ResultRegion kStageGap{540, 400, 580, 480};
// The time-attack board: the local run's highlighted row at its top, the rows below, and the lobby button.
constexpr ResultRegion kLocalRunRow{300, 62, 1000, 70};
constexpr ResultRegion kBoardRows{600, 120, 1000, 580};
constexpr ResultRegion kBoardLobbyButton{500, 622, 780, 630};
// The runner panel's slots along the bottom edge.
constexpr ResultRegion kRunnerSlots{0, 570, 1280, 720};

// The lobby button's green.
bool IsButtonGreen(const Color32& pixel)
{
    return pixel.g > 150 && pixel.g > pixel.r + 80 && pixel.g > pixel.b + 40;
}
// The local run's row.
bool IsLocalRowOrange(const Color32& pixel)
{
    return pixel.r > 190 && pixel.g > 120 && pixel.g < 190 && pixel.b < 70;
}
// The panel's dark slate (the stage's models stand dimmed behind it).
bool IsPanelDark(const Color32& pixel)
{
    return pixel.r < 80 && pixel.g < 90 && pixel.b < 100;
}
// The race's bright sky.
bool IsBrightSky(const Color32& pixel)
{
    return pixel.b > 200 && pixel.g > 170 && pixel.r < pixel.b;
}
// The slots' portraits: white letters and red or blue frames.
bool IsSlotMark(const Color32& pixel)
{
    const bool white = pixel.r > 235 && pixel.g > 235 && pixel.b > 235;
    const bool red = pixel.r > 150 && pixel.r > pixel.g + 60 && pixel.r > pixel.b + 60;
    const bool blue = pixel.b > 150 && pixel.b > pixel.r + 60 && pixel.b > pixel.g + 40;
    return white || red || blue;
}

// Whether the pixel stands out from the panel's own colour (a model dimmed behind it does).
bool DiffersFrom(const Color32& pixel, const Color32& panel)
{
    const auto apart = [](int a, int b) { return a > b ? a - b : b - a; };
    return apart(pixel.r, panel.r) + apart(pixel.g, panel.g) + apart(pixel.b, panel.b) > 10;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RaceResultWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _home =
            fs::temp_directory_path() / ("vantrel-result-window-" + std::to_string(std::random_device()()));
        fs::create_directories(_home);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(_home, ignored);
    }

    std::string Tool(const std::vector<std::string>& command)
    {
        const Vantrel::Testing::XToolOutcome outcome = XTool::Run(_display, command);
        EXPECT_EQ(outcome.status, 0) << command.front() << " failed\n" << outcome.output;
        return outcome.output;
    }

    // Races `level` to its end in a window and gives the last frame the client wrote; none, with _noDisplay
    // set, without an X server.
    std::optional<ImageCodec::Image> RaceToTheEnd(const std::string& level)
    {
        XvfbDisplay xvfb;
        if (xvfb.Name().empty())
        {
            _noDisplay = "no virtual X server: " + xvfb.Error();
            return std::nullopt;
        }
        _display = xvfb.Name();
        const fs::path picture = _home / "result.png";
        WatchedProgram race(VANTREL_CLIENT_PROGRAM,
                            {"--level", level, "--seed", "7", "-screenshot", picture.string()}, _home,
                            {{"DISPLAY", _display},
                             {"SDL_AUDIODRIVER", "dummy"},
                             {"VANTREL_CONTENT_DIR", VANTREL_CONTENT_DIR},
                             {"VANTREL_BUILT_CONTENT_DIR", VANTREL_BUILT_CONTENT_DIR}});
        EXPECT_TRUE(race.Started());
        const std::string window =
            Tool({"timeout", "240", "xdotool", "search", "--sync", "--name", "^Vantrel$"});
        if (window.empty())
        {
            ADD_FAILURE() << "no window\n" << race.Output();
            return std::nullopt;
        }
        Tool({"timeout", "60", "xdotool", "windowfocus", "--sync", window.substr(0, window.find('\n'))});
        if (!race.WaitForLine([](const std::string& line) { return line == "phase Running"; },
                              kResultStartDeadline))
        {
            ADD_FAILURE() << "the race did not start\n" << race.Output();
            return std::nullopt;
        }
        // Right held and a jump every second until the game result; the result then stands until the client
        // ends.
        Tool({"xdotool", "keydown", "Right"});
        const auto until = std::chrono::steady_clock::now() + kRaceEndDeadline;
        bool over = false;
        while (!over && std::chrono::steady_clock::now() < until)
        {
            Tool({"xdotool", "key", "space"});
            over = race.WaitForLine([](const std::string& line) { return line == "phase GameResult"; }, 1s)
                       .has_value();
        }
        Tool({"xdotool", "keyup", "Right"});
        const std::optional<int> status = race.WaitForExit(kRaceEndDeadline);
        if (!over || !status)
        {
            ADD_FAILURE() << "the race did not end\n" << race.Output();
            return std::nullopt;
        }
        EXPECT_EQ(*status, 0) << race.Output();
        const std::string logged = ReadAll(_home / "stderr");
        EXPECT_EQ(logged.find("[Exception]"), std::string::npos) << logged;
        std::string error;
        std::optional<ImageCodec::Image> image = ScreenPicture::Read(picture, error);
        EXPECT_TRUE(image) << error;
        if (image && (image->width != kResultWidth || image->height != kResultHeight))
        {
            ADD_FAILURE() << "a picture of " << image->width << " x " << image->height;
            return std::nullopt;
        }
        return image;
    }

    fs::path _home;
    std::string _display;
    // Why no race could be shown, when no X server could be started.
    std::string _noDisplay;
};

TEST_F(RaceResultWindowTest, ARaceRunToItsEndShowsTheDrawnResultScreen)
{
    const std::optional<ImageCodec::Image> image = RaceToTheEnd("first-steps");
    if (!_noDisplay.empty())
    {
        GTEST_SKIP() << _noDisplay;
    }
    ASSERT_TRUE(image);
    EXPECT_GT(ScreenPicture::Count(*image, kLobbyButton, IsButtonGreen), kLobbyButton.Area() * 9 / 10)
        << "no lobby button";
    EXPECT_GT(ScreenPicture::Count(*image, kResultPanel, IsPanelDark), kResultPanel.Area() * 2 / 3)
        << "no result panel";
    EXPECT_LT(ScreenPicture::Count(*image, kResultPanel, IsBrightSky), kResultPanel.Area() / 100)
        << "the race's world is drawn unscreened";
    EXPECT_GT(ScreenPicture::Count(*image, kRunnerSlots, IsSlotMark), 2000) << "no runner panel slots";
    // The stage's models stand out from the panel between them.
    const Color32 panel = ScreenPicture::At(*image, (kStageGap.left + kStageGap.right) / 2,
                                            (kStageGap.top + kStageGap.bottom) / 2);
    const auto standsOut = [&panel](const Color32& pixel) { return DiffersFrom(pixel, panel); };
    EXPECT_LT(ScreenPicture::Count(*image, kStageGap, standsOut), kStageGap.Area() / 20)
        << "the panel is not flat";
    for (const ResultRegion& model : kStageModels)
    {
        EXPECT_GT(ScreenPicture::Count(*image, model, standsOut), model.Area() / 3)
            << "no result stage model at x " << model.left;
    }
}

TEST_F(RaceResultWindowTest, ATimeAttackRunToItsEndShowsTheDrawnLeaderboard)
{
    const std::optional<ImageCodec::Image> image = RaceToTheEnd("sky_sprint");
    if (!_noDisplay.empty())
    {
        GTEST_SKIP() << _noDisplay;
    }
    ASSERT_TRUE(image);
    EXPECT_GT(ScreenPicture::Count(*image, kLocalRunRow, IsLocalRowOrange), kLocalRunRow.Area() * 9 / 10)
        << "no highlighted local run";
    EXPECT_GT(ScreenPicture::Count(*image, kBoardRows, IsPanelDark), kBoardRows.Area() * 2 / 3)
        << "no board rows";
    EXPECT_LT(ScreenPicture::Count(*image, kBoardRows, IsBrightSky), kBoardRows.Area() / 100)
        << "the race's world is drawn unscreened";
    EXPECT_GT(ScreenPicture::Count(*image, kBoardLobbyButton, IsButtonGreen),
              kBoardLobbyButton.Area() * 9 / 10)
        << "no lobby button";
}

} // namespace
