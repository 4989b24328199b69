/*
 * Plays ENet sessions between real processes and compares what they print, then checks in one
 * process how a failed connect is reported. The child processes report by name, with values such
 * as PORT, FINAL and REASON that are read from their output. The server is started first and
 * waited for, since the clients need its port as an argument. Results are compared only after all
 * the processes have exited.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/NetworkRunner.h"

#include "tests/support/process/PeerProcess.h"
#include "tests/support/process/WaitFor.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <string>
#include <vector>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

using Vantrel::Testing::PeerProcess;
using Vantrel::Testing::WaitFor;

TEST(EnetTest, TwoClientProcessesEndWhereTheServerProcessLeftTheMovingObject)
{
    const std::string peer = VANTREL_NET_PEER_PATH;
    PeerProcess server({peer, "server", "2", "600"});
    ASSERT_TRUE(server.Started());
    // The wait also ends when Pump returns false, so a server that stops early need not use up the
    // 15 seconds. The check for an empty port below then decides which of the two happened.
    ASSERT_TRUE(WaitFor([&] { return !server.Pump() || !server.Value("PORT").empty(); }, 15.0))
        << server.Output();
    const std::string port = server.Value("PORT");
    ASSERT_FALSE(port.empty()) << "the server did not start: " << server.Output();

    PeerProcess first({peer, "client", port});
    PeerProcess second({peer, "client", port});
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(second.Started());
    ASSERT_TRUE(WaitFor(
        [&]
        {
            // All three are pumped before any exit is asked for. Inside the && chain a process
            // would be skipped as long as one before it was still running.
            server.Pump();
            first.Pump();
            second.Pump();
            return server.Exited() && first.Exited() && second.Exited();
        },
        120.0))
        << "server: " << server.Output() << "\nclient: " << first.Output() << "\nclient: " << second.Output();

    EXPECT_EQ(server.ExitCode(), 0) << server.Output();
    EXPECT_EQ(first.ExitCode(), 0) << first.Output();
    EXPECT_EQ(second.ExitCode(), 0) << second.Output();
    const std::string final = server.Value("FINAL");
    ASSERT_FALSE(final.empty());
    // Two clients that received nothing could agree with a server whose object stood still, so it
    // must have left the origin. The numbers are printed as hexadecimal floats, which lose no
    // digits, so equal text means equal values.
    EXPECT_NE(final, "0x0p+0 0x0p+0 0x0p+0") << "the object moved";
    EXPECT_EQ(first.Value("FINAL"), final);
    EXPECT_EQ(second.Value("FINAL"), final);
    EXPECT_EQ(first.Value("REASON"), "101");
    EXPECT_EQ(second.Value("REASON"), "101");
}

TEST(EnetTest, PredictingClientProcessEndsBitForBitWhereTheServerProcessHasItsRunner)
{
    const std::string peer = VANTREL_NET_PEER_PATH;
    PeerProcess server({peer, "predict-server", "600"});
    ASSERT_TRUE(server.Started());
    ASSERT_TRUE(WaitFor([&] { return !server.Pump() || !server.Value("PORT").empty(); }, 15.0))
        << server.Output();
    const std::string port = server.Value("PORT");
    ASSERT_FALSE(port.empty()) << "the server did not start: " << server.Output();
    PeerProcess client({peer, "predict-client", port, "600"});
    ASSERT_TRUE(client.Started());
    ASSERT_TRUE(WaitFor(
        [&]
        {
            server.Pump();
            client.Pump();
            return server.Exited() && client.Exited();
        },
        120.0))
        << "server: " << server.Output() << "\nclient: " << client.Output();

    // ASSERT here, because the values below mean little if either process failed.
    ASSERT_EQ(server.ExitCode(), 0) << server.Output();
    ASSERT_EQ(client.ExitCode(), 0) << client.Output();
    // The runner's place and walked ticks, bit for bit.
    const std::string final = server.Value("FINAL");
    ASSERT_FALSE(final.empty());
    EXPECT_EQ(client.Value("FINAL"), final);
    // The last field of FINAL, after its last space, is the number of walked ticks. Without any
    // space rfind gives npos, npos + 1 wraps to 0 and the whole text is compared.
    EXPECT_NE(final.substr(final.rfind(' ') + 1), "0") << "the runner walked";
    // The drifter, simulated in both processes, had the same state at every one of 300 ticks.
    EXPECT_NE(server.Value("DRIFT"), "missing");
    // Equality alone would also hold if both printed "missing", hence the check on the server's
    // value before it.
    EXPECT_EQ(client.Value("DRIFT"), server.Value("DRIFT"));
    // Each input showed in its own tick on the client, and snapshots were followed by re-runs.
    EXPECT_EQ(client.Value("LATE"), "0");
    // At least one re-run is required; otherwise the match could come from a run in which
    // prediction was not put to work. An empty value makes stoll throw, which gtest reports as a
    // failure.
    EXPECT_GT(std::stoll(client.Value("RERUN")), 0);
    EXPECT_EQ(client.Value("REASON"), "101");
}

TEST(EnetTest, AClientWithoutAServerFailsToConnect)
{
    Engine engine;
    // A port nobody listens on: bind one, learn its number, let it go.
    std::uint16_t port = 0;
    {
        EnetTransport probe;
        std::string error;
        ASSERT_EQ(probe.Listen(TransportEndpoint{"", "", NetAddress{"127.0.0.1", 0}}, 1, error),
                  ShutdownReason::Ok);
        // Has to be read inside the block, since the probe gives up the port when the block ends.
        port = probe.BoundPort();
    }
    GameObject& object = GameObject::Create("Runner");
    NetworkRunner& runner = object.AddComponent<NetworkRunner>();
    StartGameArgs args;
    args.Mode = GameMode::Client;
    args.Address = NetAddress{"127.0.0.1", port};
    args.ConnectTimeoutSeconds = 0.5;
    auto start = runner.StartGame(args);
    // 120 steps are two seconds of engine time and at least 0.6 s of real time, so the time-out of
    // 0.5 s falls inside the loop by either clock.
    for (int i = 0; i < 120 && !start.IsCompleted(); ++i)
    {
        poll(nullptr, 0, 5);
        engine.Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.GetResult().Ok);
    EXPECT_EQ(start.GetResult().Reason, ShutdownReason::ConnectionTimeout);
    EXPECT_EQ(start.GetResult().ErrorMessage, "no server answered at 127.0.0.1:" + std::to_string(port));
}

TEST(EnetTest, AHostNameThatDoesNotResolveIsNamed)
{
    Engine engine;
    GameObject& object = GameObject::Create("Runner");
    NetworkRunner& runner = object.AddComponent<NetworkRunner>();
    StartGameArgs args;
    args.Mode = GameMode::Client;
    // The top-level name "invalid" is reserved and does not resolve, so the test does not depend
    // on the network it runs in.
    args.Address = NetAddress{"no-such-host.invalid", 27015};
    auto start = runner.StartGame(args);
    // No engine step was made: a name that does not resolve has to fail within StartGame itself,
    // not after the connect time-out.
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.GetResult().Ok);
    EXPECT_EQ(start.GetResult().ErrorMessage, "the host name 'no-such-host.invalid' did not resolve");
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
