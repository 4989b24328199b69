/*
 * Steps a host and a client over a simulated link and checks, frame by frame, how the render time
 * of each relates to the simulation times.
 */
#include "tests/platform/net/NetTestSupport.h"

namespace Vantrel::Platform::Net::Testing
{
namespace
{

TEST_F(LoopbackSession, RenderTimeIsTheSimulationTimeOnTheAuthorityAndTheDrawnSnapshotTimeOnAClient)
{
    UseNetwork({0.06, 0.01, 0.05});
    Peer& host = AddPeer(GameMode::Host);
    EXPECT_EQ(host.runner->RenderTime(), 0.0f);
    Step();
    Peer& client = JoinClient();
    host.runner->Spawn(*_template);
    float last = 0.0f;
    // Taken after joining, so that the distance measured at the end covers just the 240 frames and
    // not the time spent connecting.
    const float start = client.runner->RenderTime();
    for (int frame = 0; frame < 240; ++frame)
    {
        Step();
        ASSERT_EQ(host.runner->RenderTime(), host.runner->SimulationTime()) << "frame " << frame;
        const float drawn = client.runner->RenderTime();
        ASSERT_GE(drawn, last) << "never goes back, frame " << frame;
        // The small tolerance allows for float rounding when the drawn time has caught up with the
        // newest snapshot.
        ASSERT_LE(drawn, client.runner->SimulationTime() + 1e-4f) << "not past the newest snapshot";
        ASSERT_LT(drawn, host.runner->SimulationTime()) << "behind the authority by the link";
        last = drawn;
    }
    // 240 frames of 1/60 s: the drawn time moved on with the snapshots, a little behind the newest one.
    EXPECT_NEAR(last - start, 4.0f, 0.25f);
    EXPECT_GT(client.runner->SimulationTime() - last, 0.0f);
    EXPECT_LT(client.runner->SimulationTime() - last, 0.2f);
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
