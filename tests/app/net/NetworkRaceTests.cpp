// The race over the network, with the real programs as processes on 127.0.0.1: a dedicated server of an
// official level and windowless clients that join it with their user ids over ENet. The programs print the
// same result table; a client that goes mid-race leaves the race to end for the others; a user id the
// server does not expect is turned away, and a level the server cannot serve stops it at once.

#include "tests/support/process/NetworkRace.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace
{

using namespace Vantrel::Testing::Net;

TEST_F(NetworkRace, TheServerAndTwoClientsRaceFirstStepsToTheSameResultTable)
{
    Program& server = Server("first-steps", "alice,bob");
    Program& alice = Client("alice");
    Program& bob = Client("bob");
    ASSERT_TRUE(AllEnd()) << "the race did not end within " << RaceSeconds << " s\n"
                          << server.Shown() << alice.Shown() << bob.Shown();

    EXPECT_EQ(server.Process().ExitCode(), 0) << server.Shown();
    EXPECT_EQ(alice.Process().ExitCode(), 0) << alice.Shown();
    EXPECT_EQ(bob.Process().ExitCode(), 0) << bob.Shown();
    const std::string table = ResultText(server.Out());
    ASSERT_EQ(RowCount(table), 4) << server.Shown();
    EXPECT_EQ(ResultText(alice.Out()), table) << alice.Shown();
    EXPECT_EQ(ResultText(bob.Out()), table) << bob.Shown();
    // Both players by their user ids, and two bots in the empty seats.
    EXPECT_TRUE(std::regex_search(table, std::regex(R"(\| alice\s+\| human)"))) << table;
    EXPECT_TRUE(std::regex_search(table, std::regex(R"(\| bob\s+\| human)"))) << table;
    const std::regex bot(R"(\| bot\s+\|)");
    EXPECT_EQ(std::distance(std::sregex_iterator(table.begin(), table.end(), bot), std::sregex_iterator()), 2)
        << table;
    // The clients print the race once a second.
    EXPECT_TRUE(std::regex_search(alice.Out(), std::regex(R"(\n\s*1\.0s \| )"))) << alice.Out();
    // The level objects' report is asked for by an option only.
    EXPECT_EQ(server.Out().find("objects round"), std::string::npos) << server.Out();
    EXPECT_EQ(alice.Out().find("objects round"), std::string::npos) << alice.Out();
}

TEST_F(NetworkRace, AClientKilledMidRaceLeavesTheRaceToEndForTheOtherAndTheServer)
{
    Program& server = Server("first-steps", "alice,bob");
    Program& alice = Client("alice");
    Program& bob = Client("bob");
    // Bob goes three seconds into the race.
    ASSERT_TRUE(Until(
        [&] { return !bob.Running() || std::regex_search(bob.Out(), std::regex(R"(\n\s*3\.0s \| )")); }))
        << server.Shown() << bob.Shown();
    ASSERT_TRUE(bob.Running()) << "bob ended before the race ran three seconds\n" << bob.Shown();
    bob.Kill();
    ASSERT_TRUE(AllEnd()) << "the race did not end within " << RaceSeconds << " s\n"
                          << server.Shown() << alice.Shown();

    EXPECT_EQ(server.Process().ExitCode(), 0) << server.Shown();
    EXPECT_EQ(alice.Process().ExitCode(), 0) << alice.Shown();
    const std::string table = ResultText(server.Out());
    ASSERT_GE(RowCount(table), 3) << server.Shown();
    EXPECT_EQ(ResultText(alice.Out()), table) << alice.Shown();
    EXPECT_TRUE(std::regex_search(table, std::regex(R"(\| alice\s+\| human)"))) << table;
}

TEST_F(NetworkRace, AUserIdTheServerDoesNotExpectIsTurnedAway)
{
    Program& server = Server("first-steps", "alice");
    Program& mallory = Client("mallory");
    ASSERT_TRUE(Until([&] { return !mallory.Running(); })) << mallory.Shown();
    EXPECT_NE(mallory.Process().ExitCode(), 0) << mallory.Shown();
    EXPECT_EQ(ResultText(mallory.Out()), "") << mallory.Shown();
    EXPECT_TRUE(std::regex_search(mallory.Err(), std::regex("connection to the server .* was lost|refused")))
        << mallory.Shown();
    EXPECT_TRUE(server.Running()) << "the server still waits for its player\n" << server.Shown();
}

TEST_F(NetworkRace, AServerOfALevelThatIsNotOfficialStopsAtOnce)
{
    for (const std::string level : {"no-such-level", "../first-steps"})
    {
        SCOPED_TRACE(level);
        Program& server = Server(level, "alice");
        ASSERT_TRUE(Until([&] { return !server.Running(); })) << server.Shown();
        EXPECT_EQ(server.Process().ExitCode(), 1) << server.Shown();
        EXPECT_NE(server.Err().find("The server cannot start"), std::string::npos) << server.Shown();
    }
}

} // namespace
