/*
 * Pins down how a Camera converts between world, viewport and screen points, and how Screen
 * reports and changes the current Display. Viewport points run from 0 to 1 and screen points in
 * pixels, both from the bottom-left, while z carries the distance from the camera. The camera
 * fixture uses a 1600 x 900 display, so the expected numbers follow from an aspect of 16:9. The
 * Screen test builds its own engine and works first without a display and then with one.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Screen.h"

#include "tests/platform/render/ExpectNearVector.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform
{
namespace
{

using Testing::ExpectNear;

class CameraTest : public ::testing::Test
{
protected:
    // Order matters: the engine has to exist before the object is created in it, and the display
    // gives the camera its 1600 x 900 screen.
    Engine engine;
    Display display{1600, 900};
    GameObject& object = GameObject::Create("Main Camera");
    Camera& camera = object.AddComponent<Camera>();
};

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera)
{
    // The fixture's camera is enabled but still untagged, so it does not count as the main one
    // yet.
    EXPECT_EQ(Camera::Main(), nullptr);
    object.SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCamerasCount(), 0);
}

TEST_F(CameraTest, PerspectiveWorldViewportAndScreenPoints)
{
    object.Transform().SetPosition({0, 0, -10});
    // Straight ahead: the middle of the view, z the distance.
    ExpectNear(camera.WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {800, 450, 10});
    // At the top edge of a 60 degree view, 10 units away: tan(30) * 10 up.
    const float top = std::tan(30.0f * Mathf::Deg2Rad) * 10.0f;
    ExpectNear(camera.WorldToViewportPoint({0, top, 0}), {0.5f, 1.0f, 10});
    // And back again.
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 1.0f, 10}), {0, top, 0});
    // Half the width at this distance is half the height times the aspect: 5.77 * 16 / 9 is about
    // 10.26, which is where the right edge of the screen lies.
    ExpectNear(camera.ScreenToWorldPoint({1600, 450, 10}), {top * 16.0f / 9.0f, 0, 0});
}

TEST_F(CameraTest, RotatedCameraLooksAlongItsForward)
{
    object.Transform().SetRotation(Quaternion::Euler(0, 90, 0)); // looks along +x
    ExpectNear(camera.WorldToViewportPoint({5, 0, 0}), {0.5f, 0.5f, 5});
    const Ray ray = camera.ScreenPointToRay({800, 450, 0});
    ExpectNear(ray.direction, {1, 0, 0});
    // The ray starts 0.3 units ahead of the camera along its view direction, not at the camera's
    // position.
    ExpectNear(ray.origin, {0.3f, 0, 0});
}

TEST_F(CameraTest, OrthographicUsesItsSize)
{
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    ExpectNear(camera.WorldToViewportPoint({0, 5, 3}), {0.5f, 1.0f, 3});
    // Orthographic rays are parallel, so the viewport point moves the origin and not the
    // direction: the right edge at mid height starts 5 * 16 / 9, about 8.89, to the side.
    const Ray ray = camera.ViewportPointToRay({1, 0.5f, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.origin, {5.0f * 16.0f / 9.0f, 0, 0.3f});
}

TEST_F(CameraTest, ViewportRectangleShapesPixelsAndAspect)
{
    camera.SetRect(Rect(0.1f, 0, 0.8f, 1));
    // 0.1 of 1600 is 160 and 0.8 of 1600 is 1280; the aspect then follows this rectangle and not
    // the whole screen.
    EXPECT_EQ(camera.PixelRect(), Rect(160, 0, 1280, 900));
    EXPECT_FLOAT_EQ(camera.Aspect(), 1280.0f / 900.0f);
    ExpectNear(camera.ViewportToScreenPoint({0, 0, 0}), {160, 0, 0});
    // Viewport points are relative to the camera's rectangle: (800 - 160) / 1280 = 0.5. The z
    // value passes through unchanged.
    ExpectNear(camera.ScreenToViewportPoint({800, 450, 2}), {0.5f, 0.5f, 2});
    camera.SetRect(Rect(-0.5f, 0, 2, 1)); // clipped to the screen
    EXPECT_EQ(camera.PixelRect(), Rect(0, 0, 1600, 900));
}

TEST_F(CameraTest, ProjectionAgreesWithViewportPoints)
{
    object.Transform().SetPosition({1, 2, -5});
    object.Transform().SetRotation(Quaternion::Euler(10, 20, 0));
    const Vector3 world(2, 1, 4);
    // The world point goes to camera space first and is projected after that. Dividing by w gives
    // -1 to 1, which half plus a half turns into the viewport's 0 to 1, and w itself is the
    // distance reported as z.
    const Vector4 homogeneous =
        camera.ProjectionMatrix() * (camera.WorldToCameraMatrix() * Vector4(world.x, world.y, world.z, 1.0f));
    const Vector3 viewport = camera.WorldToViewportPoint(world);
    EXPECT_NEAR(homogeneous.x / homogeneous.w * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(homogeneous.y / homogeneous.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    EXPECT_NEAR(homogeneous.w, viewport.z, 1e-4f);
}

TEST(ScreenTest, ReadsTheCurrentDisplay)
{
    Engine engine;
    EXPECT_EQ(Screen::Width(), 1920) << "no display: the default screen";
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep); // ignored with a warning
    EXPECT_EQ(Screen::SleepTimeout(), SleepTimeout::SystemSetting);

    Display display(2400, 1080);
    EXPECT_EQ(Screen::Width(), 2400);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{2400, 1080, 60.0}));
    int changes = 0;
    // Counts a change only if it carries exactly the new size, so a total of 1 means one correct
    // notification.
    display.ResolutionChanged().Subscribe([&](int w, int h) { changes += w == 1920 && h == 864; });
    Screen::SetResolution(1920, 864, FullScreenMode::Windowed);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 864);
    EXPECT_EQ(Screen::FullScreenMode(), FullScreenMode::Windowed);
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Screen::CurrentResolution().width, 2400) << "the monitor keeps its own mode";
    // A width of 0 is refused and the earlier 1920 stays.
    Screen::SetResolution(0, 10, true);
    EXPECT_EQ(Screen::Width(), 1920);
    // The same request that had no effect without a display is kept now that there is one.
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::SleepTimeout(), SleepTimeout::NeverSleep);
}

} // namespace
} // namespace Vantrel::Platform
