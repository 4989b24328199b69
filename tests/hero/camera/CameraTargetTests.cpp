/*
 * Checks the two halves of camera following: which point the target picks from the registered
 * agents in each camera mode, and where the rig then puts a point on the screen. The first test
 * fills the global agent registry with fakes and compares the point and its bounds. The second
 * sets the rig's framing, snaps to a point and projects that point back through the camera.
 */
#include "framework/display/CameraMode.h"
#include "hero/camera/FollowCameraRig.h"
#include "hero/camera/VTCameraTarget.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraProjection.h"
#include "tests/hero/world/FakeAgent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Vector3;

struct TargetCase
{
    const char* name;
    Core::CameraMode mode;
    std::vector<std::pair<Vector3, NetState>> agents;
    Vector3 expected;
    Vector3 min;
    Vector3 max;
};

class CameraTargetTest : public ::testing::Test
{
protected:
    // The registry is global, so it is emptied on both sides of a test to keep agents from leaking
    // between tests.
    void SetUp() override { AgentManager::Clear(); }
    void TearDown() override { AgentManager::Clear(); }

    Platform::Engine engine;
};

TEST_F(CameraTargetTest, TheTargetPointByCameraMode)
{
    VTCameraTarget& target = Platform::GameObject::Create("Target").AddComponent<VTCameraTarget>();
    // In share mode the bounds start at the first agent, even a dead one, and grow with the
    // living. In the second row x runs from -8 (dead) to 20, while the average uses 10 and 20
    // alone and gives 15. One target serves all rows, and the last two expect the bounds the third
    // one left, so the order of rows matters.
    const TargetCase cases[] = {
        {"share: the living runners' average, z of the first",
         Core::CameraMode::Share,
         {{{0, 1, 2}, NetState::Active}, {{4, 3, 5}, NetState::Groggy}},
         {2, 2, 2},
         {0, 1, 0},
         {4, 3, 0}},
        {"share: the dead are left out (z still of the first)",
         Core::CameraMode::Share,
         {{{-8, 0, 7}, NetState::Dead}, {{10, 6, 0}, NetState::Active}, {{20, 2, 0}, NetState::Active}},
         {15, 4, 7},
         {-8, 0, 0},
         {20, 6, 0}},
        {"share: all runners dead",
         Core::CameraMode::Share,
         {{{5, 5, 5}, NetState::Dead}, {{6, 6, 6}, NetState::Dead}},
         {0, 0, 0},
         {5, 5, 0},
         {5, 5, 0}},
        {"share: no runners", Core::CameraMode::Share, {}, {0, 0, 0}, {5, 5, 0}, {5, 5, 0}},
        {"personal without a local runner: the registry's first agent",
         Core::CameraMode::Personal,
         {{{3, 4, 0}, NetState::Dead}, {{9, 9, 0}, NetState::Active}},
         {3, 4, 0},
         {5, 5, 0},
         {5, 5, 0}},
    };
    for (const TargetCase& c : cases)
    {
        // This vector owns the agents for one row, while the registry takes raw pointers. Clear
        // therefore comes before the registry is read again. Agents are registered in table order,
        // which decides who is first.
        std::vector<std::unique_ptr<FakeAgent>> agents;
        AgentManager::Clear();
        for (const auto& [position, state] : c.agents)
        {
            agents.push_back(
                std::make_unique<FakeAgent>(static_cast<std::int32_t>(agents.size() + 1), position));
            agents.back()->state = state;
            AgentManager::AllAgents().push_back(agents.back().get());
        }
        const Vector3 point = target.GetTargetPosition(c.mode);
        EXPECT_EQ(point, c.expected) << c.name;
        EXPECT_EQ(target.MinPosition(), c.min) << c.name;
        EXPECT_EQ(target.MaxPosition(), c.max) << c.name;
    }
}

TEST_F(CameraTargetTest, TheRigKeepsTheFollowedPointAtTheFramedScreenPlace)
{
    Platform::GameObject& cameraObject = Platform::GameObject::Create("Camera");
    Platform::Camera& camera = cameraObject.AddComponent<Platform::Camera>();
    // Matches the 1920 x 1080 size given to the projection below.
    camera.SetAspect(16.0f / 9.0f);
    FollowCameraRig& rig = Platform::GameObject::Create("Rig").AddComponent<FollowCameraRig>();
    rig.SetCamera(&camera);
    struct FramingCase
    {
        float distance, screenX, screenY;
        Vector3 point;
    };
    const FramingCase cases[] = {
        {10, 0.5f, 0.5f, {0, 0, 0}}, {20, 0.2f, 0.55f, {5, -3, 0}}, {27.5f, 0.8f, 0.3f, {-40, 12, 0}}};
    for (const FramingCase& c : cases)
    {
        FramingBody& body = *rig.Body();
        body.CameraDistance = c.distance;
        body.ScreenX = c.screenX;
        body.ScreenY = c.screenY;
        // Snaps only after the framing is set, since the camera's place depends on it; no frame is
        // stepped before the point is projected.
        rig.SnapTo(c.point);
        // Screen Y counts from the top; viewport y from the bottom.
        const Vector3 viewport =
            Platform::CameraProjection(camera, {1920, 1080}).WorldToViewportPoint(c.point);
        EXPECT_NEAR(viewport.x, c.screenX, 1e-4f);
        EXPECT_NEAR(viewport.y, 1.0f - c.screenY, 1e-4f);
        EXPECT_NEAR(viewport.z, c.distance, 1e-3f);
    }
    // Without a body, Body() gives null, so callers have to check it before using the framing.
    rig.SetHasBody(false);
    EXPECT_EQ(rig.Body(), nullptr);
    EXPECT_FALSE(rig.HasFraming());
}

} // namespace
} // namespace Vantrel::Engine::Testing
