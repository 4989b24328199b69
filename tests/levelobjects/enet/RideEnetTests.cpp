#include "tests/support/process/PeerProcess.h"
#include "tests/support/process/WaitFor.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::PeerProcess;
using Vantrel::Testing::WaitFor;

// A dedicated server and a predicting client, each a process of its own, over ENet: the client's runner
// rides for 20 s on a running belt, and in a second session on a platform that a rail carries. The client's
// own runs of those ticks are the server's, bit for bit, with no correction, and end where the server's do.
TEST(RideEnetTest, AClientsRunnerRidesABeltAndARailBornePlatformExactlyAsTheServerRunsIt)
{
    const std::string peer = VANTREL_RIDE_PEER_PATH;
    struct Session
    {
        std::string ride;
        std::unique_ptr<PeerProcess> server;
        std::unique_ptr<PeerProcess> client;
    };
    std::vector<Session> sessions;
    for (const char* ride : {"belt", "platform"})
    {
        Session session{ride, std::make_unique<PeerProcess>(std::vector<std::string>{peer, "server", ride}),
                        nullptr};
        ASSERT_TRUE(session.server->Started());
        sessions.push_back(std::move(session));
    }
    for (Session& session : sessions)
    {
        PeerProcess& server = *session.server;
        ASSERT_TRUE(WaitFor(
            [&]
            {
                server.Pump();
                return server.Exited() || !server.Value("PORT").empty();
            },
            30.0));
        const std::string port = server.Value("PORT");
        ASSERT_FALSE(port.empty()) << "the server did not start: " << server.Output();
        session.client = std::make_unique<PeerProcess>(std::vector<std::string>{peer, "client", port});
    }
    ASSERT_TRUE(WaitFor(
        [&]
        {
            bool all = true;
            for (Session& session : sessions)
            {
                session.server->Pump();
                session.client->Pump();
                all = all && session.server->Exited() && session.client->Exited();
            }
            return all;
        },
        180.0));

    for (const Session& session : sessions)
    {
        SCOPED_TRACE(session.ride);
        const PeerProcess& server = *session.server;
        const PeerProcess& client = *session.client;
        ASSERT_EQ(server.ExitCode(), 0) << server.Output();
        ASSERT_EQ(client.ExitCode(), 0) << client.Output();
        ASSERT_LT(std::stoi(client.Value("BUILT")), std::stoi(server.Value("MOVEALL")))
            << "the client's level was built before the belt and the rail started";
        // Every tick the client ran is the server's run of it, bit for bit; a client far behind may have
        // been set forward past a few ticks by a snapshot, but it runs most of them.
        std::istringstream serverWords(server.Value("RIDE"));
        std::istringstream clientWords(client.Value("RIDE"));
        float x = 0.0f;
        float y = 0.0f;
        float clientX = 0.0f;
        float clientY = 0.0f;
        ASSERT_TRUE(serverWords >> x >> y) << server.Output();
        ASSERT_TRUE(clientWords >> clientX >> clientY) << client.Output();
        int ran = 0;
        int ticks = 0;
        for (std::string expected, seen; serverWords >> expected;)
        {
            ASSERT_TRUE(clientWords >> seen) << "tick " << ticks;
            ASSERT_NE(expected, "-") << "the server runs every tick";
            if (seen != "-")
            {
                EXPECT_EQ(seen, expected) << "tick " << ticks;
                ++ran;
            }
            ++ticks;
        }
        EXPECT_EQ(ticks, 20 * 60);
        EXPECT_GT(ran, ticks / 2) << "the client ran the ride's ticks";
        EXPECT_EQ(client.Value("CORRECTIONS"), "0");
        if (session.ride == "belt")
        {
            EXPECT_GT(x, -48.0f + 7.5f) << "0.4 units a second for 20 s";
        }
        else
        {
            EXPECT_GT(y, 3.9f) << "the runner still stands on the platform";
        }
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
