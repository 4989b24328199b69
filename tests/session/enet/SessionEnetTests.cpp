/*
 * Plays one session with real processes: a server that is told to expect two users, and two
 * clients that connect to the port it prints. The test steers them through command-line arguments
 * and judges them by their output and exit codes. The server has to come first, since the clients
 * need its port.
 */
#include "tests/support/process/PeerProcess.h"
#include "tests/support/process/WaitFor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::PeerProcess;
using Vantrel::Testing::WaitFor;

TEST(SessionEnetTest, ADedicatedServerDeclaresItsTwoClientProcessesReady)
{
    const std::string peer = VANTREL_SESSION_PEER_PATH;
    PeerProcess server({peer, "server", "u1:device", "u2:device"});
    ASSERT_TRUE(server.Started());
    // An early exit of the server also ends the wait, so a failed start shows up in the port check
    // below with the server's output, not after 30 seconds.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            server.Pump();
            return server.Exited() || !server.Value("PORT").empty();
        },
        30.0));
    const std::string port = server.Value("PORT");
    ASSERT_FALSE(port.empty()) << "the server did not start: " << server.Output();

    PeerProcess first({peer, "client", port, "u1:device"});
    PeerProcess second({peer, "client", port, "u2:device"});
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(second.Started());
    // All three are pumped on every pass, and the wait ends when all have exited, so the exit
    // codes and output below are final.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            server.Pump();
            first.Pump();
            second.Pump();
            return server.Exited() && first.Exited() && second.Exited();
        },
        150.0))
        << "server: " << server.Output() << "\nclient: " << first.Output() << "\nclient: " << second.Output();

    EXPECT_EQ(server.ExitCode(), 0) << server.Output();
    EXPECT_TRUE(server.Printed("READY"));
    for (const PeerProcess* client : {&first, &second})
    {
        EXPECT_EQ(client->ExitCode(), 0) << client->Output();
        EXPECT_TRUE(client->Printed("SYNCED")) << "the client passed the loading barrier";
        EXPECT_TRUE(client->Printed("LOADED")) << "and reported loaded";
        EXPECT_TRUE(client->Printed("SWITCHED")) << "and the server moved it to the race";
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
