// The orb pick-up delays: started on the host, read alike on a client over the loopback, expiring on the
// tick clock, and replacing an earlier delay of the same kind.

#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "tests/session/support/SessionTestSupport.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using OrbAcquireDelayTimerTest = LoopbackPeers;

constexpr int kLifeOrb = 30001;
constexpr int kManaOrb = 30002;

TEST_F(OrbAcquireDelayTimerTest, DelaysStartedOnTheHostHoldOnEveryPeerUntilTheyExpire)
{
    NetworkObject& runnerTemplate = MakeTemplate<OrbAcquireDelayTimer>("Runner");
    NetworkRunner& host = StartPeer(GameMode::Host);
    Step();
    NetworkRunner& client = JoinClient();
    NetworkObject* spawned = host.Spawn(runnerTemplate);
    ASSERT_NE(spawned, nullptr);
    OrbAcquireDelayTimer& onHost = *spawned->GetComponent<OrbAcquireDelayTimer>();
    ASSERT_GE(StepUntil([&] { return On<OrbAcquireDelayTimer>(client, spawned->Id()) != nullptr; }), 0);
    OrbAcquireDelayTimer& onClient = *On<OrbAcquireDelayTimer>(client, spawned->Id());

    EXPECT_TRUE(onHost.IsOrbAcquirable(kLifeOrb)) << "no delay yet";
    ASSERT_TRUE(onHost.StartDelayTimer(kLifeOrb, 1.0f));
    EXPECT_FALSE(onHost.IsOrbAcquirable(kLifeOrb));
    EXPECT_TRUE(onHost.IsOrbAcquirable(kManaOrb)) << "each kind has its own delay";
    ASSERT_GE(StepUntil([&] { return onClient.OrbDelayMap.ContainsKey(kLifeOrb); }), 0);
    EXPECT_FALSE(onClient.IsOrbAcquirable(kLifeOrb));

    const int target = onHost.OrbDelayMap.Get(kLifeOrb).DelayTimer.TargetTick().Raw;
    EXPECT_LE(target - host.Tick().Raw, host.TickRate()) << "about one second of ticks";
    ASSERT_GE(StepUntil([&] { return onHost.IsOrbAcquirable(kLifeOrb); }), 0);
    EXPECT_GE(host.Tick().Raw, target) << "expires on the tick clock";
    ASSERT_GE(StepUntil([&] { return onClient.IsOrbAcquirable(kLifeOrb); }), 0);

    // A new delay of the same kind replaces the old one; the map holds three kinds at most.
    ASSERT_TRUE(onHost.StartDelayTimer(kLifeOrb, 2.0f));
    ASSERT_TRUE(onHost.StartDelayTimer(kManaOrb, 2.0f));
    ASSERT_TRUE(onHost.StartDelayTimer(1, 2.0f));
    EXPECT_EQ(onHost.OrbDelayMap.Count(), 3u);
    EXPECT_FALSE(onHost.StartDelayTimer(2, 2.0f)) << "full";
    EXPECT_FALSE(onHost.IsOrbAcquirable(kLifeOrb));
}

TEST_F(OrbAcquireDelayTimerTest, WithoutASessionNoDelayStarts)
{
    Platform::GameObject& object = Platform::GameObject::Create("Runner");
    object.AddComponent<NetworkObject>("Runner");
    OrbAcquireDelayTimer& timer = object.AddComponent<OrbAcquireDelayTimer>();
    EXPECT_FALSE(timer.StartDelayTimer(kLifeOrb, 1.0f));
}

} // namespace
} // namespace Vantrel::Engine::Testing
