// The lobby's virtual cameras placing the scene's main camera: the newest enabled one wins and the one
// before takes over again when it is disabled, a take-over blends over the newcomer's blend time unless the
// previous state is invalidated, framing stands the camera back by its distance, and nothing moves without
// a main camera.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"
#include "ui/lobby/LobbyVirtualCamera.h"
#include "ui/lobby/LobbyVirtualCameraBrain.h"

#include <gtest/gtest.h>

#include <string>

namespace Vantrel::UI
{
namespace
{

// Seconds per step. A blend of one second takes ten steps, each covering a tenth of the way.
constexpr float kLobbyCameraFrame = 0.1f;

// GoogleTest builds a new fixture for each test, so each one starts with its own engine.
class LobbyCameraPlaces : public ::testing::Test
{
protected:
    Platform::Camera& MakeMainCamera()
    {
        Platform::GameObject& object = Platform::GameObject::Create("Main Camera");
        object.SetTag(Platform::Camera::kMainCameraTag);
        return object.AddComponent<Platform::Camera>();
    }
    // The yaw is in degrees about the y axis. The object is left active and is positioned before
    // the component is added, so the place is enabled with its final pose.
    static LobbyVirtualCamera& MakePlace(const char* name, const Platform::Vector3& position, float yaw)
    {
        Platform::GameObject& object = Platform::GameObject::Create(name);
        object.transform().SetPositionAndRotation(position, Platform::Quaternion::Euler({0.0f, yaw, 0.0f}));
        return object.AddComponent<LobbyVirtualCamera>();
    }
    // Compares the position only, not the rotation. The tolerance absorbs the rounding of summed
    // 0.1f steps.
    static void ExpectAt(const Platform::Camera& camera, const Platform::Vector3& at)
    {
        const Platform::Vector3 position = camera.transform().Position();
        EXPECT_NEAR(position.x, at.x, 1e-3f);
        EXPECT_NEAR(position.y, at.y, 1e-3f);
        EXPECT_NEAR(position.z, at.z, 1e-3f);
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            engine.Step(kLobbyCameraFrame);
        }
    }

    Platform::Engine engine;
};

TEST_F(LobbyCameraPlaces, TheNewestEnabledPlacePlacesTheMainCameraAndThePreviousOneTakesOverWhenItGoes)
{
    LobbyVirtualCamera& room = MakePlace("RoomCamera", {0.0f, 2.0f, -6.0f}, 0.0f);
    Step();
    // The brain can already be reached with a place enabled, but without a main camera it reports
    // no live one.
    EXPECT_EQ(LobbyVirtualCameraBrain::Current()->Live(), nullptr) << "no main camera: nothing placed";

    Platform::Camera& main = MakeMainCamera();
    Step();
    ExpectAt(main, {0.0f, 2.0f, -6.0f});

    LobbyVirtualCamera& gallery = MakePlace("GalleryCamera", {4.0f, 1.0f, 3.0f}, 90.0f);
    Step();
    EXPECT_EQ(LobbyVirtualCameraBrain::Current()->Live(), &gallery);
    // No blend time was set on this place, and one step is enough to arrive.
    ExpectAt(main, {4.0f, 1.0f, 3.0f});

    // Enabled again later, the room is the newest.
    room.gameObject().SetActive(false);
    // Off and on again with no step in between: enabling alone puts the room ahead of the gallery,
    // although it was created first.
    room.gameObject().SetActive(true);
    Step();
    ExpectAt(main, {0.0f, 2.0f, -6.0f});

    room.gameObject().SetActive(false);
    Step();
    // The gallery was never disabled, so it is still there to take over.
    EXPECT_EQ(LobbyVirtualCameraBrain::Current()->Live(), &gallery);
    ExpectAt(main, {4.0f, 1.0f, 3.0f});

    // With every place gone the camera stays where it was.
    gallery.gameObject().SetActive(false);
    Step();
    ExpectAt(main, {4.0f, 1.0f, 3.0f});
}

// The camera starts at x 0 and the newcomer stands at x 10, so the expected x is ten times the
// blended fraction.
struct LobbyCameraBlendCase
{
    const char* name;
    float blendTime;
    bool invalidated;
    // Steps run after the newcomer is enabled, before the position is checked.
    int frames;
    float x;
};

// LobbyCameraPlaces is already a test fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LobbyCameraBlend : public LobbyCameraPlaces, public ::testing::WithParamInterface<LobbyCameraBlendCase>
{
};

TEST_P(LobbyCameraBlend, ATakeOverBlendsOverItsBlendTimeUnlessThePreviousStateIsInvalidated)
{
    Platform::Camera& main = MakeMainCamera();
    MakePlace("RoomCamera", {0.0f, 0.0f, 0.0f}, 0.0f);
    // Puts the main camera at the room first, so that the take-over has a state to blend from.
    Step();

    Platform::GameObject& object = Platform::GameObject::Create("LootBoxCamera");
    // Kept inactive while the position, blend time and invalidation are set, so the take-over
    // begins at SetActive(true) with all of them in place.
    object.SetActive(false);
    object.transform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& boxes = object.AddComponent<LobbyVirtualCamera>();
    boxes.SetBlendTime(GetParam().blendTime);
    if (GetParam().invalidated)
    {
        boxes.InvalidatePreviousState();
    }
    object.SetActive(true);
    Step(GetParam().frames);
    ExpectAt(main, {GetParam().x, 0.0f, 0.0f});
}

// The blend is linear and the first step already counts: 1 frame is 0.1 of 1 second, giving x 1,
// and 5 frames give x 5. Eleven frames make 1.1 seconds, past the end, and x must stay at 10 and
// not run on to 11. Invalidated has the same time and frame count as FirstFrame but lands on 10 at
// once.
INSTANTIATE_TEST_SUITE_P(TakeOvers, LobbyCameraBlend,
                         ::testing::Values(LobbyCameraBlendCase{"Cut", 0.0f, false, 1, 10.0f},
                                           LobbyCameraBlendCase{"Halfway", 1.0f, false, 5, 5.0f},
                                           LobbyCameraBlendCase{"FirstFrame", 1.0f, false, 1, 1.0f},
                                           LobbyCameraBlendCase{"Ended", 1.0f, false, 11, 10.0f},
                                           LobbyCameraBlendCase{"Invalidated", 1.0f, true, 1, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyCameraPlaces, FramingStandsTheCameraBackByItsDistanceAlongThePlacesForwardAxis)
{
    Platform::Camera& main = MakeMainCamera();
    LobbyVirtualCamera& gallery = MakePlace("GalleryCamera", {1.0f, 2.0f, 3.0f}, 90.0f);
    // Set while framing is off, to show that the distance alone does not move the camera.
    gallery.SetCameraDistance(4.0f);
    Step();
    // No framing: the distance is not used.
    ExpectAt(main, {1.0f, 2.0f, 3.0f});
    EXPECT_FALSE(gallery.HasFraming());

    // The distance set earlier now applies: 4 back along +x takes x from 1 to -3, while y and z
    // stay the same.
    gallery.SetFraming(true);
    Step();
    // Turned 90 degrees about y, the place looks along +x.
    ExpectAt(main, {-3.0f, 2.0f, 3.0f});
}

} // namespace
} // namespace Vantrel::UI
