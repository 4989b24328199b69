/*
 * Runs one server and three clients as real processes of the same peer program and judges them by
 * their printed lines and exit codes. The server's port goes from its output into the clients'
 * arguments. After that the test steers the clients through two signal files: the first lets one
 * client leave, the second releases the two that stayed to watch its record go. Each wait pumps
 * the peers and also stops when a peer exits too early.
 */
#include "tests/support/process/PeerProcess.h"
#include "tests/support/process/WaitFor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::PeerProcess;
using Vantrel::Testing::WaitFor;

TEST(WorldSpawnEnetTest, ADedicatedServerProcessSpawnsItsWorldForThreeClientProcessesAndForgetsALeaver)
{
    const std::string peer = VANTREL_WORLD_PEER_PATH;
    // The order of the uids matters: the ENTRIES check below expects them under the keys 0, 1 and
    // 2.
    PeerProcess server({peer, "server", "a:1", "b:2", "c:3"});
    ASSERT_TRUE(server.Started());
    // An early exit ends this wait too, so a server that fails to start is reported at once with
    // its output by the empty-port assertion, not after the full thirty seconds.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            server.Pump();
            return server.Exited() || !server.Value("PORT").empty();
        },
        30.0));
    const std::string port = server.Value("PORT");
    ASSERT_FALSE(port.empty()) << "the server did not start: " << server.Output();

    // The process id in the name keeps runs at the same time from seeing each other's signal
    // files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("world-peer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path leaveSignal = folder / "leave";
    const std::filesystem::path doneSignal = folder / "done";
    PeerProcess first({peer, "client", port, "stay", doneSignal.string()});
    PeerProcess second({peer, "client", port, "stay", doneSignal.string()});
    PeerProcess leaver({peer, "client", port, "leave", leaveSignal.string()});
    const auto pump = [&]
    {
        server.Pump();
        first.Pump();
        second.Pump();
        leaver.Pump();
    };
    ASSERT_TRUE(WaitFor(
        [&]
        {
            pump();
            return first.Exited() || second.Exited() || leaver.Exited() ||
                   (first.Printed("SEEN 3 1 4") && second.Printed("SEEN 3 1 4") &&
                    leaver.Printed("SEEN 3 1 4"));
        },
        90.0))
        << "server: " << server.Output();
    // Every client has seen the whole session: one of them leaves. Once both others have seen only its
    // record go, they leave too.
    std::ofstream(leaveSignal).put('1');
    // The leaver is left out of the exit check because it is expected to exit during this wait.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            pump();
            return first.Exited() || second.Exited() ||
                   (!first.Value("GONE").empty() && !second.Value("GONE").empty());
        },
        90.0))
        << "server: " << server.Output();
    std::ofstream(doneSignal).put('1');
    ASSERT_TRUE(WaitFor(
        [&]
        {
            pump();
            return server.Exited() && first.Exited() && second.Exited() && leaver.Exited();
        },
        150.0))
        << "server: " << server.Output() << "\nclient: " << first.Output() << "\nclient: " << second.Output()
        << "\nleaver: " << leaver.Output();
    std::filesystem::remove_all(folder);

    EXPECT_EQ(server.ExitCode(), 0) << server.Output();
    // A reverse search limited to position 0 is a prefix test: GameManager has to be the first
    // object under the launcher.
    EXPECT_EQ(server.Value("WORLD").rfind("GameManager", 0), 0u) << server.Output();
    EXPECT_NE(server.Value("WORLD").find("MatchManagers"), std::string::npos);
    // The first 20 characters end right after "3:", so the bot's entry must exist under key 3
    // while its generated uid stays out of the comparison.
    EXPECT_EQ(server.Value("ENTRIES").substr(0, 20), "0:a:1 1:b:2 2:c:3 3:") << "three players and a bot";
    EXPECT_EQ(server.Value("BOTS"), "3");
    for (const PeerProcess* client : {&first, &second, &leaver})
    {
        EXPECT_EQ(client->ExitCode(), 0) << client->Output();
        EXPECT_TRUE(client->Printed("SEEN 3 1 4")) << client->Output();
    }
    for (const PeerProcess* client : {&first, &second})
    {
        EXPECT_TRUE(client->Printed("GONE 2 1"))
            << "the leaver's record goes, the bot's stays: " << client->Output();
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
