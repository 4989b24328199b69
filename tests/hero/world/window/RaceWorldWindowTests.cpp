/*
 * Draws a running race into a hidden window and checks the captured frame at chosen pixels. The
 * scene camera clears to one flat colour, so that bare background, the dead zone's tint and its
 * edge can be told apart. The zone is first brought to its shrunken state, then one step and one
 * render give the frame; the places to look at come from the camera's projection and from the
 * zone's own view. Without a display the test is skipped, while a window or renderer that cannot
 * be created makes it fail.
 */
#include "hero/world/DeadZoneEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"
#include "platform/ui/RectTransform.h"
#include "tests/hero/world/RaceWorldSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Color;
using Platform::Color32;
using Platform::Vector3;

const Color kBackground(0.45f, 0.55f, 0.7f, 1.0f);
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Compares red, green and blue and ignores alpha. The expected channel is scaled to 0..255 and
// rounded, so 0.45 becomes 115, and a tolerance of 12 accepts 103 to 127.
bool Near(const Color32& pixel, const Color& expected, int tolerance)
{
    const auto channel = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(pixel.r - channel(expected.r)) <= tolerance &&
           std::abs(pixel.g - channel(expected.g)) <= tolerance &&
           std::abs(pixel.b - channel(expected.b)) <= tolerance;
}

// Two runners of one peer in a race, the scene camera on the follow rig over the shared target, and the
// dead zone shown and shrunk.
class RaceWorldWindowTest : public RaceWorldSession
{
protected:
    std::unique_ptr<Platform::Window> OpenWindow(std::string& error)
    {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
        {
            // Null with the error left empty is the sign for no display. The caller tells it apart
            // from a failed opening, which fills in the error.
            return nullptr;
        }
        Platform::WindowOptions options;
        options.Title = "Vantrel race world test";
        options.Width = kWidth;
        options.Height = kHeight;
        options.Hidden = true;
        options.VSync = false;
        return Platform::Window::Open(options, error);
    }

    std::shared_ptr<Platform::Texture2D> Draw(Platform::GlRenderer& renderer)
    {
        // The step comes first so that the camera and the zone's view are up to date when the
        // frame is rendered; the capture then reads that same frame.
        Step();
        renderer.Render();
        return renderer.CaptureFrame();
    }
};

TEST_F(RaceWorldWindowTest, TheFollowCameraFramesTheRunnersInsideTheDeadZoneRectangle)
{
    std::string error;
    auto window = OpenWindow(error);
    if (!window && error.empty())
    {
        GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    }
    ASSERT_NE(window, nullptr) << error;
    auto renderer = Platform::GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    sceneCamera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
    sceneCamera->SetBackgroundColor(kBackground);
    StartRace(Platform::Net::GameMode::Single);
    MakeChain(3);
    // The runners far from the camera's first place: only the rig brings them into view.
    Place(owners[0], {60, 1, 0});
    Place(owners[1], {64, 1, 0});
    SetPhase(GamePhase::Running);
    DeadZoneEvent::Trigger(DeadZoneEvent::E::StartImmediately);
    ASSERT_GE(StepUntil([&] { return Of<DeadZoneController>(*authority)->IsKillStepOn(); }, 120), 0);
    DeadZoneEvent::Trigger(DeadZoneEvent::E::Shrink);
    // The mask is measured in the view's own units, not in pixels; the checks below convert it
    // with the view's scale.
    ASSERT_GE(StepUntil([&] { return Of<DeadZoneController>(*authority)->MaskSize().y < 800.0f; }, 120), 0);
    Step(120);

    auto frame = Draw(*renderer);
    const char* binary = std::getenv("VANTREL_BINARY_DIR");
    const auto folder = binary != nullptr ? std::filesystem::path(binary) / "screenshots"
                                          : std::filesystem::temp_directory_path() / "vantrel-screenshots";
    // Saved before the pixel checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(renderer->SaveScreenshot(folder / "race_world.png", error)) << error;

    // Both runners are drawn inside the view, around the framed point.
    for (const Platform::Net::PlayerRef owner : owners)
    {
        // Aims 1 above the runner's position, at the body and not at the ground under its feet.
        const Vector3 body = RunnerOf(*authority, owner)->transform().Position() + Vector3(0, 1, 0);
        const Vector3 screen = sceneCamera->WorldToScreenPoint(body);
        // For 1280 x 720 this asks for x between 320 and 960 and y between 144 and 576.
        EXPECT_GT(screen.x, kWidth * 0.25f);
        EXPECT_LT(screen.x, kWidth * 0.75f);
        EXPECT_GT(screen.y, kHeight * 0.2f);
        EXPECT_LT(screen.y, kHeight * 0.8f);
        EXPECT_FALSE(
            Near(frame->GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y)), kBackground, 12))
            << "a runner is drawn at " << screen.x << "," << screen.y;
    }
    // Outside the rectangle the screen is darkened towards red; inside the background shows as it is.
    const DeadZoneController& zone = *Of<DeadZoneController>(*authority);
    const float scale = zone.View()->Scale().x;
    // For example, a mask height of 780 at a scale of 2/3 gives a half height of 260 pixels.
    const float halfHeight = zone.MaskSize().y * scale / 2.0f;
    // The rectangle need not sit in the middle of the screen: its offset from the centre is scaled
    // to pixels and added to (640, 360).
    const Platform::Vector2 root = zone.View()->Root().AnchoredPosition() * scale;
    const int cx = kWidth / 2 + static_cast<int>(root.x);
    const int cy = kHeight / 2 + static_cast<int>(root.y);
    const auto tinted = [&](int x, int y)
    {
        const Color32 p = frame->GetPixel32(x, y);
        // The background has more blue than red, so red above blue can only come from something
        // drawn over it.
        return p.r > p.b && !Near(p, kBackground, 20);
    };
    EXPECT_TRUE(tinted(cx, cy + static_cast<int>(halfHeight) + 40)) << "above the rectangle";
    EXPECT_TRUE(tinted(cx, cy - static_cast<int>(halfHeight) - 40)) << "below the rectangle";
    EXPECT_TRUE(tinted(8, cy)) << "left of the rectangle";
    EXPECT_TRUE(tinted(kWidth - 8, cy)) << "right of the rectangle";
    EXPECT_TRUE(Near(frame->GetPixel32(cx, cy + static_cast<int>(halfHeight) - 30), kBackground, 12))
        << "inside, below the top edge";
    // The edge is drawn along the rectangle's top side.
    int edge = 0;
    // Looks at 70 rows in the centre column around the computed top side, so the bar need not lie
    // on an exact row. Plain background never counts: its red of 115 is below 180.
    for (int y = cy + static_cast<int>(halfHeight) - 10; y < cy + static_cast<int>(halfHeight) + 60; ++y)
    {
        const Color32 p = frame->GetPixel32(cx, y);
        edge += p.r > 180 && p.b < 120 ? 1 : 0;
    }
    EXPECT_GT(edge, 2) << "the edge's bar";
}

} // namespace
} // namespace Vantrel::Engine::Testing
