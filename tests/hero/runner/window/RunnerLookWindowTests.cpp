/*
 * Draws two runners into a hidden window and reads the pixels back to check their outlines, health
 * bars, names and hit blink. The fixture opens the window, builds the scene into its own fields
 * and turns world positions into screen pixels through its camera, so the pixel helpers work only
 * after the scene is built. Each drawn frame first advances the session by a step, which is how
 * the blink progresses between captures. Colours are compared with tolerances or ranges rather
 * than exactly.
 */
#include "hero/VTHeroController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"
#include "platform/ui/Canvas.h"
#include "tests/hero/runner/RunnerSessionSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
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

// Compares red, green and blue only; alpha is ignored. The tolerance is inclusive and counted in
// byte steps: the background's red of 0.45 becomes 115, so a tolerance of 12 accepts 103 to 127.
bool Near(const Color32& pixel, const Color& expected, int tolerance)
{
    // Adding 0.5 before the cast rounds to the nearest byte instead of cutting down: 0.45 * 255 =
    // 114.75 gives 115, not 114.
    const auto channel = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(pixel.r - channel(expected.r)) <= tolerance &&
           std::abs(pixel.g - channel(expected.g)) <= tolerance &&
           std::abs(pixel.b - channel(expected.b)) <= tolerance;
}

// The own runner and another one, spawned from their prefabs in a single-player session, in front of a
// camera over a plain background.
class RunnerLookWindowTest : public RunnerSession
{
protected:
    // A missing or empty DISPLAY returns null and leaves the error untouched, while a failed open
    // is expected to return null with a text. The test relies on that difference to choose between
    // skipping and failing.
    std::unique_ptr<Platform::Window> OpenWindow(std::string& error)
    {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
        {
            return nullptr;
        }
        Platform::WindowOptions options;
        options.Title = "Vantrel runner look test";
        options.Width = 1280;
        options.Height = 720;
        // Nothing needs to appear on screen, because the checks read the rendered frame back from
        // the renderer.
        options.Hidden = true;
        options.VSync = false;
        return Platform::Window::Open(options, error);
    }

    // Fills the fields that the checks and pixel helpers use. The order matters: players are added
    // before their heroes are spawned, and the runner pointers are looked up once both runners
    // exist.
    void Build()
    {
        peer = &StartRunner(Platform::Net::GameMode::Single, true);
        own = peer->LocalPlayer();
        // The second player has no peer of its own here; it is only a reference in the same
        // session, so both runners are seen from the one peer.
        other = Platform::Net::PlayerRef::FromPlayerId(1);
        AddPlayer(own, 3, 301, 1).name = "Mina";
        AddPlayer(other, 2, 201, 1).name = "Otto";
        // An unseen floor the runners stand on while they are looked at.
        Platform::GameObject& floor = Platform::GameObject::Create("Floor");
        floor.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
        // With a height of 1 and its middle at y = -0.5, the floor has its top at y = 0. It gets a
        // collider but no renderer, so it adds nothing to the frame.
        floor.Transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<Platform::BoxCollider>().SetSize({40.0f, 1.0f, 10.0f});
        VTHeroSpawner& spawner = SpawnSpawner(*peer);
        spawner.SpawnHero(3, 301, own, &SpawnPointFor(own));
        spawner.SpawnHero(2, 201, other, &SpawnPointFor(other));
        // Spawning may take some steps to show, so the lookups below wait for both runners. A
        // negative result means the condition was not met in time.
        ASSERT_GE(StepUntil([&] { return Runners(*peer).size() == 2; }), 0);
        mine = RunnerOf(*peer, own);
        theirs = RunnerOf(*peer, other);

        Platform::GameObject& eye = Platform::GameObject::Create("Eye");
        eye.Transform().SetPosition({1.5f, 2.0f, -7.0f});
        camera = &eye.AddComponent<Platform::Camera>();
        camera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
        // This must stay the same colour that LeftEdge compares against, otherwise plain
        // background would count as something drawn.
        camera->SetBackgroundColor(kBackground);
        for (VTHeroController* runner : {mine, theirs})
        {
            // The bars and names hang under each runner's canvas, which needs the camera created
            // just above; hence this comes after both the spawning and the camera.
            runner->transform().Find("Canvas")->gameObject().GetComponent<Platform::Canvas>()->SetWorldCamera(
                camera);
        }
        Step();
    }

    // Every call moves the session on by one step before rendering, so two calls never show the
    // same moment. The capture has to follow the render it reads.
    std::shared_ptr<Platform::Texture2D> Draw(Platform::GlRenderer& renderer)
    {
        Step();
        renderer.Render();
        return renderer.CaptureFrame();
    }

    // How many pixels of a world-space box (centre, half sizes in x and y) satisfy the test.
    int Count(const Platform::Texture2D& frame, const Vector3& centre, float halfX, float halfY,
              const std::function<bool(const Color32&)>& test) const
    {
        // Only the two opposite corners are projected, at the centre's depth. The loops need the
        // low corner to land left of and below the high one; otherwise they do not run and the
        // count is 0. Both ends are included, so 100.7 to 103.2 covers the columns 100 to 103.
        const Vector3 low = camera->WorldToScreenPoint(centre - Vector3(halfX, halfY, 0));
        const Vector3 high = camera->WorldToScreenPoint(centre + Vector3(halfX, halfY, 0));
        int count = 0;
        for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y)
        {
            for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x)
            {
                count += test(frame.GetPixel32(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    // The first pixel from the left, on the line through the point, that is not the background: the left
    // edge of what is drawn there (an outline when the object has one).
    Color32 LeftEdge(const Platform::Texture2D& frame, const Vector3& world) const
    {
        // The scan starts 150 pixels left of the point and stops just before it, so anything else
        // drawn in that stretch would be taken for the edge. If the whole stretch is background,
        // the pixel at the point itself is returned.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        const int y = static_cast<int>(screen.y);
        for (int x = static_cast<int>(screen.x) - 150; x < static_cast<int>(screen.x); ++x)
        {
            const Color32 pixel = frame.GetPixel32(x, y);
            if (!Near(pixel, kBackground, 12))
            {
                return pixel;
            }
        }
        return frame.GetPixel32(static_cast<int>(screen.x), y);
    }

    // Reads a single pixel, with the screen position cut down to whole numbers. The point has to
    // project inside the frame.
    Color32 At(const Platform::Texture2D& frame, const Vector3& world) const
    {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return frame.GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Follows the runner's child names down to the body and returns its world position. Renaming
    // or moving one of these children in the prefab breaks the lookup.
    static Vector3 BodyCentre(const VTHeroController& runner)
    {
        return runner.transform().Find("InterpolationRoot")->Find("Model")->Find("Body")->Position();
    }

    // The pointers do not own what they point to and are null until Build has run; the pixel
    // helpers use the camera without checking it.
    Platform::Net::NetworkRunner* peer = nullptr;
    Platform::Net::PlayerRef own, other;
    VTHeroController* mine = nullptr;
    VTHeroController* theirs = nullptr;
    Platform::Camera* camera = nullptr;
};

TEST_F(RunnerLookWindowTest, TheOwnRunnerAndAnotherShowTheirOutlinesNamesAndBarsAndAHitBlinks)
{
    std::string error;
    auto window = OpenWindow(error);
    // This comes before the assertion below, since a null window with an empty error means there
    // is no display, not that opening failed.
    if (!window && error.empty())
    {
        GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    }
    ASSERT_NE(window, nullptr) << error;
    auto renderer = Platform::GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    Build();

    auto frame = Draw(*renderer);
    const char* binary = std::getenv("VANTREL_BINARY_DIR");
    const auto folder = binary != nullptr ? std::filesystem::path(binary) / "screenshots"
                                          : std::filesystem::temp_directory_path() / "vantrel-screenshots";
    // Saved ahead of the colour checks, so the picture is there to look at even when one of them
    // fails.
    ASSERT_TRUE(renderer->SaveScreenshot(folder / "runner_looks.png", error)) << error;

    // Outlines: the own runner's ring takes the own colour (red), the other's the others' (black).
    const Vector3 ownBody = BodyCentre(*mine);
    const Vector3 otherBody = BodyCentre(*theirs);
    const Color32 ownEdge = LeftEdge(*frame, ownBody);
    const Color32 otherEdge = LeftEdge(*frame, otherBody);
    // Ranges are used because the first pixel that differs from the background can be a blend of
    // outline and background. The background itself, about 115, 140, 179, fails this check and the
    // next one, so a runner that is not drawn cannot pass.
    EXPECT_TRUE(ownEdge.r > 200 && ownEdge.g < 60 && ownEdge.b < 60)
        << "the own runner's red outline: " << int(ownEdge.r) << "," << int(ownEdge.g) << ","
        << int(ownEdge.b);
    EXPECT_TRUE(otherEdge.r < 110 && otherEdge.g < 110 && otherEdge.b < 120)
        << "the other runner's dark outline: " << int(otherEdge.r) << "," << int(otherEdge.g) << ","
        << int(otherEdge.b);

    // Hit-point bars at full health, in the shipped bar's ramps: green over the own runner, red over the
    // other.
    const Vector3 ownBar = mine->transform().Find("Canvas")->Find("HpBar")->Position();
    const Vector3 otherBar = theirs->transform().Find("Canvas")->Find("HpBar")->Position();
    const auto green = [](const Color32& p)
    { return Near(p, Color(0x3F / 255.0f, 0xD4 / 255.0f, 0x5A / 255.0f, 1), 30); };
    const auto barRed = [](const Color32& p)
    { return Near(p, Color(0xE0 / 255.0f, 0x64 / 255.0f, 0x3C / 255.0f, 1), 30); };
    // With a tolerance of 30 no pixel can match both colours: the green channel is 182 to 242 for
    // one and 70 to 130 for the other. The zero count below therefore shows that the own bar has
    // none of the other's colour.
    EXPECT_GT(Count(*frame, ownBar, 0.6f, 0.06f, green), 20);
    EXPECT_EQ(Count(*frame, ownBar, 0.6f, 0.06f, barRed), 0);
    EXPECT_GT(Count(*frame, otherBar, 0.6f, 0.06f, barRed), 20);

    // Names: the own one in the palette's own colour, the other in the others' colour (white).
    const Vector3 ownName = mine->transform().Find("Canvas")->Find("Name")->Position();
    const Vector3 otherName = theirs->transform().Find("Canvas")->Find("Name")->Position();
    // Gold allows a blue of at most 111 and white needs at least 215, so the two tests never
    // accept the same pixel despite their wide tolerances.
    const auto gold = [](const Color32& p) { return Near(p, Color(1, 0.85f, 0.2f, 1), 60); };
    const auto white = [](const Color32& p) { return Near(p, Color(1, 1, 1, 1), 40); };
    EXPECT_GT(Count(*frame, ownName, 1.1f, 0.2f, gold), 5) << "the own name is drawn";
    EXPECT_GT(Count(*frame, otherName, 1.1f, 0.2f, white), 5) << "the other name is drawn";
    EXPECT_EQ(Count(*frame, otherName, 1.1f, 0.2f, gold), 0);
    EXPECT_EQ(mine->DisplayedName(), "Mina");
    EXPECT_EQ(theirs->DisplayedName(), "Otto");

    // A hit: one frame later the own runner blinks, the other does not change.
    const Color32 before = At(*frame, ownBody);
    const Color32 otherBefore = At(*frame, otherBody);
    // The task is kept so that its completion can be awaited further down.
    Platform::Task<void> blink = mine->HitEffect();
    frame = Draw(*renderer);
    // Two draws advance the session by two steps, and only the second frame is judged.
    frame = Draw(*renderer);
    ASSERT_TRUE(renderer->SaveScreenshot(folder / "runner_hit_blink.png", error)) << error;
    const Color32 during = At(*frame, ownBody);
    // Adds up the change over the three channels, so a tint may fall on one or be spread: 30 + 20
    // + 15 = 65 passes.
    EXPECT_GT(std::abs(during.r - before.r) + std::abs(during.g - before.g) + std::abs(during.b - before.b),
              60)
        << "the hit blink tints the own runner";
    // The old pixel is divided by 255 because Near takes a colour; it rounds back to the same
    // bytes, so each channel may drift by 2.
    EXPECT_TRUE(Near(At(*frame, otherBody),
                     Color(otherBefore.r / 255.0f, otherBefore.g / 255.0f, otherBefore.b / 255.0f, 1), 2));
    ASSERT_GE(StepUntil([&] { return blink.IsCompleted(); }, 60), 0);
    // The frame held so far was taken during the blink, so a new one is needed once the task has
    // completed.
    frame = Draw(*renderer);
    const Color32 after = At(*frame, ownBody);
    EXPECT_LE(std::abs(after.r - before.r) + std::abs(after.g - before.g) + std::abs(after.b - before.b), 6)
        << "the blink ends";
}

} // namespace
} // namespace Vantrel::Engine::Testing
