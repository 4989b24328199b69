/*
 * Starts one host and two clients as separate processes and judges them by their exit codes and
 * the "KEY value" lines they print. The host has to come up first, because the clients take its
 * printed port as an argument.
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

TEST(MatchEnetTest, AHostMatchWithTwoClientProcessesRunsToTheGameResultOnEveryPeer)
{
    const std::string peer = VANTREL_MATCH_PEER_PATH;
    PeerProcess host({peer, "host", "2"});
    ASSERT_TRUE(host.Started());
    // Also ends when the host exits, so a failed start is reported at once with its output and not
    // after 30 seconds.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            host.Pump();
            return host.Exited() || !host.Value("PORT").empty();
        },
        30.0));
    const std::string port = host.Value("PORT");
    ASSERT_FALSE(port.empty()) << "the host did not start: " << host.Output();

    PeerProcess first({peer, "client", port});
    PeerProcess second({peer, "client", port});
    // Longer than the peers' own limits, which add up to about 126 seconds for the host after its
    // port line, so a stuck peer normally gives up and says why first.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            host.Pump();
            first.Pump();
            second.Pump();
            return host.Exited() && first.Exited() && second.Exited();
        },
        150.0))
        << "host: " << host.Output() << "\nclient: " << first.Output() << "\nclient: " << second.Output();

    EXPECT_EQ(host.ExitCode(), 0) << host.Output();
    EXPECT_EQ(host.Value("RESULT"), "0 0") << "the host's own result, no rewards";
    for (const PeerProcess* client : {&first, &second})
    {
        EXPECT_EQ(client->ExitCode(), 0) << client->Output();
        // A client with local id 2 must print "2 0": its own id and no gold.
        EXPECT_EQ(client->Value("RESULT"), client->Value("LOCAL") + " 0") << client->Output();
    }
    for (const PeerProcess* process : {&host, &first, &second})
    {
        for (const char* phase : {"Loading", "Countdown", "Running", "POTG", "GameResult"})
        {
            EXPECT_TRUE(process->Printed(std::string("ENTER ") + phase)) << phase << "\n"
                                                                         << process->Output();
        }
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
