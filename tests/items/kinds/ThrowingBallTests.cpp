// The thrown ball on a host, two clients and a bot with the shipped runners: every peer flies it in a
// straight line, rolled to its angle less 180 degrees about the forward axis; a ball that meets nothing ends
// with its lifetime and shows no hit visual; one still flying when the sessions shut down goes quietly.

#include "tests/items/kinds/ItemKindPeers.h"

#include "items/kinds/ThrowingBall.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr std::int32_t kBallItem = 20001;

using ThrownBall = ItemKindPeers;

// The roll about z of a rotation, in (-180, 180].
float Roll(const Platform::Transform& at)
{
    float z = std::fmod(at.EulerAngles().z, 360.0f);
    if (z > 180.0f)
    {
        z -= 360.0f;
    }
    if (z <= -180.0f)
    {
        z += 360.0f;
    }
    return z;
}

struct FlightCase
{
    float angle;
    float roll;
};

TEST_F(ThrownBall, EveryPeerFliesItStraightAtItsSpeedRolledToItsAngle)
{
    const FlightCase cases[] = {{0.0f, 180.0f}, {30.0f, -150.0f}, {90.0f, -90.0f}};
    Start();
    const float speed = 20.0f; // "move_speed" of the content set's level 1
    float x = 0.0f;
    for (const FlightCase& c : cases)
    {
        SCOPED_TRACE(c.angle);
        // High above the level, apart from the others, so that nothing stops it.
        const Platform::Net::NetworkId ball =
            SpawnItemEffectAt(kBallItem, FirstClient(), Platform::Vector3(x, 60.0f, 0.0f), c.angle);
        x += 40.0f;
        // Where the row's offset put it.
        const Platform::Vector3 from = On<ThrowingBall>(*_server, ball)->transform().Position();
        ASSERT_GE(StepUntil([&] { return OnEveryPeer<ThrowingBall>(ball); }), 0);
        Step(20);
        const float radians = c.angle * 3.14159265f / 180.0f;
        const Platform::Vector3 heading(std::cos(radians), std::sin(radians), 0.0f);
        for (NetworkRunner* peer : Peers())
        {
            const ThrowingBall* copy = On<ThrowingBall>(*peer, ball);
            ASSERT_NE(copy, nullptr);
            const Platform::Vector3 moved = copy->transform().Position() - from;
            EXPECT_GT(moved.Magnitude(), 0.5f) << "it flies on every peer ";
            // On the line of its heading, never off it.
            const Platform::Vector3 off = moved - heading * Platform::Vector3::Dot(moved, heading);
            EXPECT_LT(off.Magnitude(), 1e-3f);
            EXPECT_GT(Platform::Vector3::Dot(moved, heading), 0.0f);
            EXPECT_NEAR(Roll(copy->transform()), c.roll, 1e-2f);
            EXPECT_FALSE(copy->StoppedHere());
        }
        const ThrowingBall& onHost = *On<ThrowingBall>(*_server, ball);
        const Platform::Vector3 velocity = onHost.NetworkData.Get().InitialSpeed;
        EXPECT_NEAR(velocity.Magnitude(), speed, 1e-3f);
        _server->Despawn(*On<NetworkObject>(*_server, ball));
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(ball); }), 0);
    }
}

TEST_F(ThrownBall, AMissThatExpiresShowsNoHitVisual)
{
    CountVisual("VP_vfx_ball_hit");
    Start();
    const Platform::Net::NetworkId ball =
        SpawnItemEffectAt(kBallItem, FirstClient(), Platform::Vector3(0.0f, 80.0f, 0.0f), 90.0f);
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<ThrowingBall>(ball); }), 0);
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(ball); }, 60 * 6), 0) << "its lifetime ends it";
    EXPECT_EQ(ShownVisuals("VP_vfx_ball_hit"), 0);
}

TEST_F(ThrownBall, ABallStillFlyingWhenTheSessionsShutDownGoesWithoutReadingItsGoneState)
{
    Start();
    const Platform::Net::NetworkId ball =
        SpawnItemEffectAt(kBallItem, FirstClient(), Platform::Vector3(0.0f, 80.0f, 0.0f), 90.0f);
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<ThrowingBall>(ball); }), 0);
    std::vector<Platform::Task<>> shutdowns;
    for (NetworkRunner* client : _clients)
    {
        shutdowns.push_back(client->Shutdown());
    }
    shutdowns.push_back(_server->Shutdown());
    Step(10);
    for (const std::string& error : *_errors)
    {
        EXPECT_EQ(error.find("ThrowingBall"), std::string::npos) << error;
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
