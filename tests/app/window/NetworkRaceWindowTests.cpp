// A windowed client of a dedicated server over ENet on 127.0.0.1, on a virtual X server of the test's own:
// the server expects one player and fills the room with bots. A screenshot taken while round 1 counts down
// shows every other runner where the server's first line of the race places it, beside the client's own
// runner.
//
// The own runner is the one outlined in the own-runner colour (pure red). Its outline gives where the camera
// shows it and how many pixels a unit of the level spans; each other runner is then looked for at its
// distance along the level from the own runner, as a column of its body that is not the sky.

#include "ScreenPicture.h"
#include "WatchedProgram.h"
#include "XTool.h"
#include "XvfbDisplay.h"
#include "tests/support/process/NetworkRace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Vantrel::Platform::Color32;
using Vantrel::Testing::ScreenPicture;
using Vantrel::Testing::WatchedProgram;
using Vantrel::Testing::XTool;
using Vantrel::Testing::XvfbDisplay;
using Image = ScreenPicture::Image;

// Loading the level, joining and loading the match, on a loaded machine.
constexpr auto kStartDeadline = 240s;
// The runner's body is 0.9 units across, its outline 0.04 units on either side.
constexpr float kOutlinedWidthUnits = 0.98f;
// A pixel this far from the sky's colour (the sum of its channels' differences) is not the sky.
constexpr int kNotSky = 30;

// A runner on the race's first line: "   0.0s | alice cp 0 rank 1 x 8.5 y 1.1 | ...".
struct PlacedRunner
{
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
};

std::vector<PlacedRunner> RunnersOf(const std::string& line)
{
    static const std::regex runner(R"(\| (\S+) cp -?\d+ rank -?\d+ x (-?\d+(?:\.\d+)?) y (-?\d+(?:\.\d+)?))");
    std::vector<PlacedRunner> runners;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), runner); it != std::sregex_iterator(); ++it)
    {
        runners.push_back({(*it)[1].str(), std::stof((*it)[2].str()), std::stof((*it)[3].str())});
    }
    return runners;
}

// A screen rectangle in pixels, its edges included.
struct Box
{
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    float CentreX() const { return (left + right) / 2.0f; }
};

// The box around the pixels of exactly the own runner's outline colour; none when there are too few to be a
// runner.
std::optional<Box> OwnOutline(const Image& image)
{
    Box box{image.width, image.height, -1, -1};
    int count = 0;
    for (int y = 0; y < image.height; ++y)
    {
        for (int x = 0; x < image.width; ++x)
        {
            const Color32& pixel = ScreenPicture::At(image, x, y);
            if (pixel.r == 255 && pixel.g == 0 && pixel.b == 0)
            {
                ++count;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
            }
        }
    }
    if (count < 100)
    {
        return std::nullopt;
    }
    return box;
}

// The screen's most common colour: the sky behind the level.
Color32 Sky(const Image& image)
{
    std::map<std::uint32_t, int> counts;
    for (const Color32& pixel : image.pixels)
    {
        ++counts[(static_cast<std::uint32_t>(pixel.r) << 16) | (pixel.g << 8) | pixel.b];
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return Color32(static_cast<std::uint8_t>(most->first >> 16), static_cast<std::uint8_t>(most->first >> 8),
                   static_cast<std::uint8_t>(most->first), 255);
}

// The share of the box's pixels on the screen that are not the sky; -1 for a box wholly off the screen.
float NotSkyShare(const Image& image, const Color32& sky, const Box& box)
{
    int all = 0;
    int other = 0;
    for (int y = std::max(box.top, 0); y <= std::min(box.bottom, image.height - 1); ++y)
    {
        for (int x = std::max(box.left, 0); x <= std::min(box.right, image.width - 1); ++x)
        {
            const Color32& pixel = ScreenPicture::At(image, x, y);
            const int distance =
                std::abs(pixel.r - sky.r) + std::abs(pixel.g - sky.g) + std::abs(pixel.b - sky.b);
            other += distance > kNotSky ? 1 : 0;
            ++all;
        }
    }
    return all == 0 ? -1.0f : static_cast<float>(other) / static_cast<float>(all);
}

// Where the screen shows the body of a runner standing `dx` units along the level and `dy` units above the
// own runner: a column of 0.4 units in the middle of its width, from its hips to below its head.
Box BodyAt(const Box& own, float pixelsPerUnit, float dx, float dy)
{
    const float centre = own.CentreX() + dx * pixelsPerUnit;
    const float halfWidth = 0.2f * pixelsPerUnit;
    const int shift = static_cast<int>(std::lround(-dy * pixelsPerUnit));
    return {static_cast<int>(std::lround(centre - halfWidth)), own.top + own.Height() * 45 / 100 + shift,
            static_cast<int>(std::lround(centre + halfWidth)), own.bottom - own.Height() * 15 / 100 + shift};
}

// Every runner of the server's first line of the race but the own one is drawn in the screenshot where the
// line places it beside the own runner, and nothing is drawn where none stands.
void ExpectEveryOtherRunnerDrawn(const Image& screen, const std::string& line, const std::string& ownName,
                                 const std::string& picture)
{
    const std::vector<PlacedRunner> runners = RunnersOf(line);
    ASSERT_GE(runners.size(), 2u) << line;
    const auto own = std::find_if(runners.begin(), runners.end(),
                                  [&](const PlacedRunner& r) { return r.name == ownName; });
    ASSERT_NE(own, runners.end()) << line;

    const std::optional<Box> outline = OwnOutline(screen);
    ASSERT_TRUE(outline) << "the own runner's outline is not on the screen (" << picture << ")";
    const float pixelsPerUnit = outline->Width() / kOutlinedWidthUnits;
    ASSERT_GT(pixelsPerUnit, 5.0f) << "the own runner is too small on the screen to tell the others from it";
    const Color32 sky = Sky(screen);
    float rightmost = own->x;
    for (const PlacedRunner& runner : runners)
    {
        if (&runner == &*own)
        {
            continue;
        }
        SCOPED_TRACE(runner.name);
        rightmost = std::max(rightmost, runner.x);
        // Nearer than this, its body's column would lie within the own runner's.
        EXPECT_GE(std::abs(runner.x - own->x), 0.7f) << line;
        const Box body = BodyAt(*outline, pixelsPerUnit, runner.x - own->x, runner.y - own->y);
        const float share = NotSkyShare(screen, sky, body);
        EXPECT_GE(share, 0.0f) << "off the screen at " << body.left << ".." << body.right;
        EXPECT_GT(share, 0.5f) << runner.name << " is not drawn at columns " << body.left << ".."
                               << body.right << ", rows " << body.top << ".." << body.bottom << " of "
                               << picture << "\n"
                               << line;
    }
    // The same look finds no runner where none stands: past the rightmost one, the sky.
    const Box empty = BodyAt(*outline, pixelsPerUnit, rightmost + 2.5f - own->x, 0.0f);
    const float emptyShare = NotSkyShare(screen, sky, empty);
    if (emptyShare >= 0.0f)
    {
        EXPECT_LT(emptyShare, 0.1f) << "columns " << empty.left << ".." << empty.right << " of " << picture;
    }
}

class NetworkRaceWindowTest : public Vantrel::Testing::Net::NetworkRace
{
protected:
    // The X tool on the display; the test fails with its output when it does not succeed.
    void Tool(const std::vector<std::string>& command)
    {
        const Vantrel::Testing::XToolOutcome outcome = XTool::Run(_display, command);
        EXPECT_EQ(outcome.status, 0) << command.front()
                                     << " failed (are scripts/packages.txt's X tools installed?)\n"
                                     << outcome.output;
    }

    // The client's next line that `wanted` accepts, reading the server's output meanwhile so that it never
    // stalls on it; none when the bound passes first.
    std::optional<std::string> ClientLine(WatchedProgram& client, Vantrel::Testing::Net::Program& server,
                                          const std::function<bool(const std::string&)>& wanted)
    {
        const auto until = std::chrono::steady_clock::now() + kStartDeadline;
        while (std::chrono::steady_clock::now() < until)
        {
            const auto asked = std::chrono::steady_clock::now();
            if (std::optional<std::string> line = client.WaitForLine(wanted, 1s))
            {
                return line;
            }
            server.Running();
            if (std::chrono::steady_clock::now() - asked < 100ms)
            {
                std::this_thread::sleep_for(100ms); // the client's output has ended
            }
        }
        return std::nullopt;
    }

    std::string _display;
};

TEST_F(NetworkRaceWindowTest, RoundOneOnAWindowedClientDrawsEveryOtherRunnerBesideItsOwn)
{
    XvfbDisplay xvfb;
    if (xvfb.Name().empty())
    {
        GTEST_SKIP() << "no virtual X server: " << xvfb.Error();
    }
    _display = xvfb.Name();
    Vantrel::Testing::Net::Program& server = Server("first-steps", "alice");
    ASSERT_TRUE(Vantrel::Testing::Net::WaitUntilServing(server)) << server.Shown();

    const fs::path folder = _home / "alice";
    fs::create_directories(folder);
    WatchedProgram client(VANTREL_CLIENT_PROGRAM,
                          {"-connect", "127.0.0.1:" + std::to_string(_port), "-uid", "alice", "-session",
                           "net-race", "--seed", "5"},
                          folder,
                          {{"DISPLAY", _display},
                           {"SDL_AUDIODRIVER", "dummy"},
                           {"VANTREL_CONTENT_DIR", VANTREL_CONTENT_DIR},
                           {"VANTREL_BUILT_CONTENT_DIR", VANTREL_BUILT_CONTENT_DIR}});
    ASSERT_TRUE(client.Started());
    const auto shown = [&] { return "--- client out:\n" + client.Output() + server.Shown(); };

    // Round 1's countdown is drawn: the runners stand at their spawn points until it ends. At its first
    // second the own runner may still be dropping onto its spawn point; by "2" it stands.
    const std::regex countdown(R"(^screen "2"$)");
    ASSERT_TRUE(ClientLine(client, server,
                           [&](const std::string& line) { return std::regex_match(line, countdown); }))
        << shown();
    const fs::path picture = _home / "round-1.png";
    Tool({"import", "-window", "root", picture.string()});
    std::string error;
    const std::optional<Image> screen = ScreenPicture::Read(picture, error);
    ASSERT_TRUE(screen) << error;

    // The server's first line of the race places every runner of the room (alice and the bots that fill it)
    // where each stood through the countdown: the client must have drawn each of them there.
    const std::regex first(R"((^|\n)(\s*0\.0s \|[^\n]*))");
    std::string line;
    ASSERT_TRUE(Until(
        [&]
        {
            const std::string out = server.Out();
            std::smatch found;
            if (std::regex_search(out, found, first))
            {
                line = found[2].str();
            }
            return !line.empty() || !server.Running();
        }))
        << shown();
    ASSERT_FALSE(line.empty()) << shown();
    ExpectEveryOtherRunnerDrawn(*screen, line, "alice", picture.string());
    if (HasFailure())
    {
        // Kept for a look at what the client drew.
        const fs::path kept =
            fs::temp_directory_path() / ("vantrel-round-1-" + std::to_string(_port) + ".png");
        std::error_code ignored;
        fs::copy_file(picture, kept, fs::copy_options::overwrite_existing, ignored);
        std::cerr << "The screenshot is kept at " << kept << "\n";
    }
}

} // namespace
