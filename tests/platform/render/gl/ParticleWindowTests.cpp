/*
 * Checks where a particle burst lands on screen by giving off one spark, letting it drift for one
 * second and reading the pixels around the place it should have reached. AddBurst does all the
 * simulating, and the test then renders without stepping the engine. The same cases run for a
 * burst in the world and for one inside a canvas element, both set up at one unit a pixel, so a
 * drift in units is also an offset in pixels from the frame's centre.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color32.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIParticle.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace Vantrel::Platform
{
namespace
{

const Color kSparkColor(1.0f, 0.2f, 0.1f, 1.0f);

// A still spark 40 units wide, moved on by a drift of `drift` units a second for one second; drawn as
// streaks `lengthScale` times their velocity long when that is above 0.
ParticleSystem& AddBurst(GameObject& object, const Vector3& drift, float lengthScale)
{
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.SetLengthScale(lengthScale);
    // Far longer than the 1.1 seconds simulated, so the spark is still alive when it is drawn.
    system.SetStartLifetime(100.0f);
    system.SetRateOverTime(10.0f); // one in the first tenth of a second
    // With no speed of its own and a shape of radius 0, the spark starts exactly at the emitter
    // and the drift alone moves it.
    system.SetStartSpeed(0.0f);
    system.SetShapeRadius(0.0f);
    system.SetStartSize(40.0f);
    system.SetStartColor(kSparkColor);
    system.Simulate(0.1f);
    // Stopped before the long step: at 10 a second it would otherwise add about ten more sparks
    // along the way. The drift is switched on after the spark exists, so it acts for exactly one
    // second and the spark ends `drift` units away.
    system.SetEmissionEnabled(false);
    system.SetVelocityOverLifetime(drift);
    system.SetVelocityOverLifetimeEnabled(true);
    system.Simulate(1.0f);
    return system;
}

struct SparkCase
{
    const char* what;
    bool onCanvas;
    Vector3 drift;
    // 0 draws plain square sparks; above 0 the test takes the streak checks instead.
    float lengthScale = 0.0f;
};

// An orthographic camera one world unit a pixel (and an overlay canvas one unit a pixel) over black: the
// burst shows where its drift took it, in the world or inside a canvas particle element, and nowhere else.
TEST(ParticleWindowTest, SparksShowWhereTheyDriftedInTheWorldAndOnACanvas)
{
    REQUIRE_WINDOW(window);
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    const SparkCase cases[] = {
        {"world, still", false, Vector3::Zero()},
        {"world, drifted right", false, Vector3(200.0f, 0.0f, 0.0f)},
        {"world, drifted down", false, Vector3(0.0f, -150.0f, 0.0f)},
        {"world, streaks behind them", false, Vector3(200.0f, 0.0f, 0.0f), 0.5f},
        {"canvas, still", true, Vector3::Zero()},
        {"canvas, drifted left", true, Vector3(-250.0f, 0.0f, 0.0f)},
    };
    for (const SparkCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new engine for each case keeps the last case's objects out of the picture; the
        // renderer is shared by all of them.
        Engine engine;
        GameObject& eye = GameObject::Create("Eye");
        eye.Transform().SetPosition({0.0f, 0.0f, -10.0f});
        Camera& camera = eye.AddComponent<Camera>();
        camera.SetOrthographic(true);
        // Half the view's height: 2 * 360 units over 720 rows makes one unit a pixel.
        camera.SetOrthographicSize(360.0f);
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
        if (c.onCanvas)
        {
            Canvas& canvas = UIFactory::CreateCanvas("Screen");
            GameObject& holder = UIFactory::CreateObject("Effect", &canvas.transform());
            // Half the width is 300, so the spark that drifts to -250 still lies inside the
            // element with its 20 units to either side.
            UIFactory::RectOf(holder).SetSizeDelta({600.0f, 400.0f});
            holder.AddComponent<UIParticle>();
            AddBurst(holder, c.drift, c.lengthScale);
        }
        else
        {
            AddBurst(GameObject::Create("Sparks"), c.drift, c.lengthScale);
        }
        renderer->Render();
        const std::shared_ptr<Texture2D> frame = renderer->CaptureFrame();
        ASSERT_NE(frame, nullptr);
        // The emitter sits at the frame's centre, 640,360, and rows count upwards: a drift of 200
        // to the right gives x = 840, one of 150 down gives y = 210.
        const int x = 640 + static_cast<int>(c.drift.x);
        const int y = 360 + static_cast<int>(c.drift.y);
        const Color32 at = frame->GetPixel32(x, y);
        const Color black(0.0f, 0.0f, 0.0f, 1.0f);
        if (c.lengthScale > 0.0f)
        {
            // A 100-unit streak ending at the spark, fading towards its tail.
            EXPECT_GT(frame->GetPixel32(x - 3, y).r, 230) << "the streak's head at the spark";
            // The streak is 200 * 0.5 = 100 long, from x = 740 to 840. This probe at 810 is on it,
            // while the black probes below are at 710 (past the tail), 870 (ahead of the head) and
            // 40 above its middle line.
            const Color32 behind = frame->GetPixel32(x - 30, y);
            EXPECT_GT(behind.r, 60) << "the streak behind them";
            EXPECT_LT(behind.r, 200) << "fading towards the tail";
            for (const auto& [px, py] :
                 {std::pair{x - 130, y}, std::pair{x + 30, y}, std::pair{x - 30, y + 40}})
            {
                EXPECT_TRUE(Near(frame->GetPixel32(px, py), black, 3))
                    << "black off the streak, at " << px << "," << py;
            }
        }
        else
        {
            EXPECT_TRUE(Near(at, kSparkColor, 3)) << "the sparks at " << x << "," << y << ": " << int(at.r)
                                                  << "," << int(at.g) << "," << int(at.b);
            // The spark reaches 20 pixels from its middle, so probes 40 away are well clear of it.
            for (const auto& [px, py] : {std::pair{x + 40, y}, std::pair{x - 40, y}, std::pair{x, y + 40}})
            {
                EXPECT_TRUE(Near(frame->GetPixel32(px, py), black, 3))
                    << "black beside the 40-pixel sparks, at " << px << "," << py;
            }
        }
        // Without a drift the spark still covers the point it was given off at, so black can be
        // asked for just in the drifting cases.
        if (c.drift != Vector3::Zero())
        {
            EXPECT_TRUE(Near(frame->GetPixel32(640, 360), black, 3))
                << "nothing left where they were given off";
        }
        // GL keeps an error flag set until it is read, so reading it here ties an error to the
        // case that raised it.
        EXPECT_EQ(window->Gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

} // namespace
} // namespace Vantrel::Platform
