// How a race over the network starts and who takes part, with the real programs as processes on 127.0.0.1:
// the server starts with the players it expects (a refused join changes nothing, a late one within the
// server's wait is waited for), every client sees every runner from the first second, a user id already
// playing is refused while its holder plays on, a join that fails says why, and processes that share a data
// folder keep histories of their own.

#include "tests/support/process/NetworkRace.h"
#include "tests/support/process/OutputLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel::Testing::Net;

// The runners named on the first line a second of the race (at 0.0 s).
std::vector<std::string> FirstSecondRunners(const std::string& out)
{
    // The whole line has to match: optional blanks, "0.0s |", then the rest of the line as the
    // capture. A line at 10.0 s does not pass, because nothing but blanks may stand before the
    // "0.0s".
    const std::regex first(R"(^\s*0\.0s \|(.*)$)");
    // A runner's name is the run of non-blank characters between a bar and " cp ".
    const std::regex runner(R"(\| (\S+) cp )");
    for (const std::string& line : Lines(out))
    {
        std::smatch match;
        if (std::regex_match(line, match, first))
        {
            std::vector<std::string> names;
            // The heading pattern has already consumed the bar before the first runner, so it is
            // put back. From "0.0s | alice cp ..." the capture is " alice cp ...", which the
            // runner pattern would miss without its bar.
            const std::string rest = "|" + match[1].str();
            for (auto it = std::sregex_iterator(rest.begin(), rest.end(), runner);
                 it != std::sregex_iterator(); ++it)
            {
                names.push_back((*it)[1].str());
            }
            return names;
        }
    }
    // Output without a line at 0.0 s gives an empty list, which the caller's check for four
    // runners reports.
    return {};
}

// Counts the matches that don't overlap, as the distance from the first match to the end iterator;
// no match gives 0.
int Count(const std::string& text, const std::regex& pattern)
{
    return static_cast<int>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

// The fatal row count check leaves just this helper, not the test that called it, so the caller
// goes on to its own checks. The row patterns allow padding after a name, and the bots are matched
// by their kind because their names are not fixed here.
void ExpectTheTableOfAliceBobAndTwoBots(const std::string& table)
{
    ASSERT_EQ(RowCount(table), 4) << table;
    EXPECT_EQ(Count(table, std::regex(R"(\| alice\s+\| human)")), 1) << table;
    EXPECT_EQ(Count(table, std::regex(R"(\| bob\s+\| human)")), 1) << table;
    EXPECT_EQ(Count(table, std::regex(R"(\| \S+\s+\| bot )")), 2) << table;
}

TEST_F(NetworkRace, TheMatchStartsWithItsExpectedPlayersAfterARefusedJoinAndWaitsForALateOne)
{
    // Bob is started after the server has reported that it waits for him, so the wait has to
    // outlast mallory's whole attempt, alice's loading and bob's own.
    Program& server = Server("first-steps", "alice,bob", {"-load-wait-seconds", "60"});
    // A user id the server does not expect comes first: it is refused at the door.
    Program& mallory = Client("mallory");
    // The exit code and the full error text can be judged once the process has ended, so its end
    // is awaited first.
    ASSERT_TRUE(Until([&] { return !mallory.Running(); })) << mallory.Shown();
    EXPECT_EQ(mallory.Process().ExitCode(), 3) << mallory.Shown();
    EXPECT_TRUE(HasLine(mallory.Err(), "The race did not start: the server refused the join: the user id "
                                       "'mallory' is not one this server expects"))
        << mallory.Shown();
    EXPECT_EQ(mallory.Out().find("phase"), std::string::npos) << mallory.Shown();

    // Alice loads; the server still waits for bob, who comes late but within its wait.
    Program& alice = Client("alice");
    // A server that stops also ends this wait, so its failure shows at once instead of after the
    // full time; the exit code and table checks further down then judge it.
    ASSERT_TRUE(Until(
        [&]
        {
            return !server.Running() ||
                   server.Err().find("Waiting for 1 more of the 2 expected players") != std::string::npos;
        }))
        << server.Shown() << alice.Shown();
    // This has to be checked before bob is started, since from then on the match may rightly
    // begin.
    EXPECT_EQ(server.Out().find("phase"), std::string::npos) << "the match began without bob\n"
                                                             << server.Shown();
    Program& bob = Client("bob");
    ASSERT_TRUE(AllEnd()) << "the race did not end within " << RaceSeconds << " s\n"
                          << server.Shown() << alice.Shown() << bob.Shown();

    EXPECT_EQ(server.Process().ExitCode(), 0) << server.Shown();
    EXPECT_EQ(alice.Process().ExitCode(), 0) << alice.Shown();
    EXPECT_EQ(bob.Process().ExitCode(), 0) << bob.Shown();
    const std::string table = ResultText(server.Out());
    ExpectTheTableOfAliceBobAndTwoBots(table);
    EXPECT_EQ(ResultText(alice.Out()), table) << alice.Shown();
    EXPECT_EQ(ResultText(bob.Out()), table) << bob.Shown();
    // Every peer lists every runner from the race's first second: both players and both bots.
    for (const Program* peer : {&server, &alice, &bob})
    {
        std::vector<std::string> runners = FirstSecondRunners(peer->Out());
        ASSERT_EQ(runners.size(), 4u) << peer->Shown();
        EXPECT_EQ(std::count(runners.begin(), runners.end(), "alice"), 1) << peer->Shown();
        EXPECT_EQ(std::count(runners.begin(), runners.end(), "bob"), 1) << peer->Shown();
        // Four entries with four distinct names, of which alice and bob take one each, leave two
        // bots whose names differ from each other and from the players'.
        EXPECT_EQ(std::set<std::string>(runners.begin(), runners.end()).size(), 4u) << peer->Shown();
    }
}

TEST_F(NetworkRace, AJoinWithAUserIdAlreadyPlayingIsRefusedAndItsHolderPlaysOn)
{
    Program& server = Server("first-steps", "alice,bob");
    Program& alice = Client("alice");
    Program& bob = Client("bob");
    // Alice's line at 2.0 s proves that she is in the running race, so the twin meets a user id in
    // play and not one still loading.
    ASSERT_TRUE(Until(
        [&] { return !alice.Running() || std::regex_search(alice.Out(), std::regex(R"(\n\s*2\.0s \| )")); }))
        << server.Shown() << alice.Shown();
    // The process gets a name of its own, "alice-twin", while the user id it joins with is
    // alice's.
    Program& twin = ClientOf(_port, "alice-twin", "alice");
    ASSERT_TRUE(Until([&] { return !twin.Running(); })) << twin.Shown();
    EXPECT_EQ(twin.Process().ExitCode(), 3) << twin.Shown();
    EXPECT_TRUE(HasLine(
        twin.Err(),
        "The race did not start: the server refused the join: the user id 'alice' is already playing"))
        << twin.Shown();
    EXPECT_EQ(twin.Out().find("phase"), std::string::npos) << twin.Shown();
    // Checked while the race still runs: after the wait for all to end, alice would have stopped
    // in any case.
    EXPECT_TRUE(alice.Running()) << "the first alice plays on\n" << alice.Shown();

    ASSERT_TRUE(AllEnd()) << server.Shown() << alice.Shown() << bob.Shown();
    EXPECT_EQ(server.Process().ExitCode(), 0) << server.Shown();
    EXPECT_EQ(alice.Process().ExitCode(), 0) << alice.Shown();
    EXPECT_EQ(bob.Process().ExitCode(), 0) << bob.Shown();
    const std::string table = ResultText(server.Out());
    ExpectTheTableOfAliceBobAndTwoBots(table);
    EXPECT_EQ(ResultText(alice.Out()), table) << alice.Shown();
}

TEST_F(NetworkRace, AJoinThatFailsNamesItsCauseOnOneLineAndEndsWithStatusThree)
{
    Program& server = Server("first-steps", "alice");
    // The clients that reach this server need it to be answering; started earlier, they could fail
    // for want of an answer instead of for the cause under test.
    ASSERT_TRUE(Until(
        [&]
        { return !server.Running() || server.Err().find("start game- result: True") != std::string::npos; }))
        << server.Shown();
    // Picked while the server already runs on its own port, so that this one has no listener.
    const std::uint16_t silent = FreeUdpPort();
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        std::string line;
    };
    const std::string here = "127.0.0.1:" + std::to_string(_port);
    // Each case is wrong in one respect, so one cause can be named: the unexpected id comes with
    // the right session, and the wrong session with the expected id. The top-level domain
    // "invalid" is reserved and never resolves.
    const std::vector<Case> cases = {
        {"nothing-listens",
         {"-connect", "127.0.0.1:" + std::to_string(silent), "-uid", "alice"},
         "The race did not start: no server answered at 127.0.0.1:" + std::to_string(silent)},
        {"no-such-host",
         {"-connect", "no-such-host.invalid:27015", "-uid", "alice"},
         "The race did not start: the host name 'no-such-host.invalid' did not resolve"},
        {"unexpected-uid",
         {"-connect", here, "-session", "net-race", "-uid", "mallory"},
         "The race did not start: the server refused the join: the user id 'mallory' is not one this server "
         "expects"},
        {"other-session",
         {"-connect", here, "-session", "another-race", "-uid", "alice"},
         "The race did not start: the server serves no session of that name: the server's session is "
         "'net-race'"},
    };
    // Filled in the order of the cases, so that index i below pairs a client with its expected
    // line.
    std::vector<Program*> clients;
    for (const Case& c : cases)
    {
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("--windowless");
        clients.push_back(&Start(c.name, VANTREL_CLIENT_PROGRAM, arguments));
    }
    // All four clients run side by side and are awaited together, which costs the time of the
    // slowest and not the sum.
    ASSERT_TRUE(Until(
        [&]
        { return std::none_of(clients.begin(), clients.end(), [](Program* p) { return p->Running(); }); }));
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(clients[i]->Process().ExitCode(), 3) << clients[i]->Shown();
        EXPECT_TRUE(HasLine(clients[i]->Err(), cases[i].line)) << cases[i].line << "\n"
                                                               << clients[i]->Shown();
    }
    // The refusals, among them one for alice's own id under another session, have not ended the
    // server's wait.
    EXPECT_TRUE(server.Running()) << "the server still waits for alice\n" << server.Shown();
}

TEST_F(NetworkRace, TwoServersAndFourClientsSharingADataFolderKeepAHistoryEach)
{
    const fs::path data = _home / "shared-data";
    // Done before the first program starts, as all six have to write under this folder.
    ShareDataFolder(data);
    std::uint16_t other = FreeUdpPort();
    // Neither port is held by a server yet, so the same number may be handed out twice. It is
    // drawn again up to ten times, and the assertion below stops the test if the two still agree.
    for (int i = 0; i < 10 && other == _port; ++i)
    {
        other = FreeUdpPort();
    }
    ASSERT_NE(other, _port);
    // Six processes load at once: the clients start once their server listens, and the servers wait for
    // their players' loading far longer than it takes on a loaded machine.
    const std::vector<std::string> patient = {"-load-wait-seconds", "240"};
    Program& serverA = ServerOn(_port, "server-a", "first-steps", "alice,bob", patient);
    Program& serverB = ServerOn(other, "server-b", "first-steps", "carol,dave", patient);
    ASSERT_TRUE(WaitUntilServing(serverA)) << serverA.Shown();
    ASSERT_TRUE(WaitUntilServing(serverB)) << serverB.Shown();
    // The elements of a braced list are evaluated from left to right, so the clients start here in
    // the order written, after both servers are serving.
    std::vector<Program*> programs = {
        &serverA,
        &serverB,
        &ClientOf(_port, "alice", "alice"),
        &ClientOf(_port, "bob", "bob"),
        &ClientOf(other, "carol", "carol"),
        &ClientOf(other, "dave", "dave"),
    };
    // Gathers the output when called, so a failure message shows what the programs had printed by
    // then.
    const auto shownAll = [&]
    {
        std::string all;
        for (Program* program : programs)
        {
            all += program->Shown();
        }
        return all;
    };
    ASSERT_TRUE(AllEnd()) << "the races did not end within " << RaceSeconds << " s\n" << shownAll();
    for (Program* program : programs)
    {
        EXPECT_EQ(program->Process().ExitCode(), 0) << program->Shown();
    }

    // One folder per process, named by its role and id, each with the whole of its own history in order.
    struct Expected
    {
        // The folder's name without its numeric suffix: a server is known by its port, a client by
        // its user id.
        std::string name;
        const char* start;
    };
    const std::vector<Expected> expected = {
        {"server-" + std::to_string(_port), "Dedicated server starting"},
        {"server-" + std::to_string(other), "Dedicated server starting"},
        {"client-alice", "Client starting"},
        {"client-bob", "Client starting"},
        {"client-carol", "Client starting"},
        {"client-dave", "Client starting"},
    };
    const fs::path history = data / "vantrel" / "DebugHistory";
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(history))
    {
        folders.push_back(entry.path().filename().string());
    }
    // With equal counts and each expected name found below, no stray folder can go unnoticed.
    ASSERT_EQ(folders.size(), expected.size()) << "folders in " << history;
    const std::regex stamp(R"(^\[(\d\d/\d\d/\d\d \d\d:\d\d:\d\d\.\d+)\]\t)");
    for (const Expected& e : expected)
    {
        SCOPED_TRACE(e.name);
        // Directory order is unspecified, so each folder is searched for by name. The whole name
        // has to match, with a number at its end: "client-bob-412" is found for "client-bob",
        // while "client-bob" alone is not.
        const auto folder = std::find_if(folders.begin(), folders.end(),
                                         [&](const std::string& f)
                                         { return std::regex_match(f, std::regex(e.name + R"(-\d+)")); });
        ASSERT_NE(folder, folders.end());
        const std::vector<std::string> lines = Lines(ReadWholeFile(history / *folder / "ALL.txt"));
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.front().find(e.start), std::string::npos) << lines.front();
        EXPECT_NE(lines.back().find("Shutting down"), std::string::npos) << lines.back();
        int starts = 0;
        // An empty string sorts before any stamp, so the first stamped line passes.
        std::string previous;
        for (const std::string& line : lines)
        {
            starts += line.find(" starting, version ") != std::string::npos ? 1 : 0;
            std::smatch match;
            // Lines without a stamp at their start are left out of the order check.
            if (std::regex_search(line, match, stamp))
            {
                // Stamps are compared as text. Their fields have two digits each, so within a day
                // text order is time order: "09:59:59.9" comes before "10:00:00.1". Equal stamps
                // pass.
                EXPECT_LE(previous, match[1].str()) << "out of order: " << line;
                previous = match[1].str();
            }
        }
        // A second process writing to the same file would add its own starting line and make this
        // 2.
        EXPECT_EQ(starts, 1) << "one process's history, once";
    }
}

} // namespace
