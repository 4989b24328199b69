// What a dedicated server lets in and what it tells its operator, with the real programs and rogue peers as
// processes on 127.0.0.1: a listen that fails ends the server at once with its reason and status 1;
// connections that never name an expected player, or that name one and vanish, leave the match to the
// expected players and the bots; and a server whose expected players never come plays no match of bots
// alone but gives up with status 3.

#include "tests/support/process/NetworkRace.h"
#include "tests/support/process/OutputLines.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <optional>
#include <regex>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace
{

using namespace Vantrel::Testing::Net;

// A UDP socket holding a port of 127.0.0.1 while it lives.
class HeldUdpPort
{
public:
    explicit HeldUdpPort(std::uint16_t port) : _socket(::socket(AF_INET, SOCK_DGRAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        _held = _socket >= 0 && ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~HeldUdpPort()
    {
        if (_socket >= 0)
        {
            ::close(_socket);
        }
    }
    HeldUdpPort(const HeldUdpPort&) = delete;
    HeldUdpPort& operator=(const HeldUdpPort&) = delete;
    bool Held() const { return _held; }

private:
    int _socket;
    bool _held = false;
};

class ServerAdmissionRace : public NetworkRace
{
protected:
    Program& ServerListeningOn(const std::string& address, const std::string& players = "alice",
                               const std::vector<std::string>& more = {})
    {
        std::vector<std::string> arguments{"-port",
                                           std::to_string(_port),
                                           "-listen-address",
                                           address,
                                           "-session",
                                           "net-race",
                                           "-mapName",
                                           "first-steps",
                                           "-players",
                                           players,
                                           "-enable-bots",
                                           "true",
                                           "-quit-wait-seconds",
                                           "20"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return Start("server", VANTREL_SERVER_PROGRAM, arguments);
    }
    // A rogue peer (see rogue/RoguePeer.cpp) in the folder `name`.
    Program& Rogue(const std::string& name, const std::string& mode, const std::string& uid, double seconds)
    {
        return Start(name, VANTREL_ROGUE_PEER_PROGRAM,
                     {std::to_string(_port), "net-race", mode, uid, std::to_string(seconds)});
    }
};

TEST_F(ServerAdmissionRace, AListenThatFailsEndsTheServerAtOnceWithItsReasonAndStatusOne)
{
    struct ListenCase
    {
        const char* name;
        const char* address;
        bool holdThePort;
        const char* reason;
    };
    const std::vector<ListenCase> cases = {
        {"port in use", "127.0.0.1", true, "cannot listen on UDP port"},
        // An address from the documentation range: no interface of this machine has it.
        {"address of no interface", "192.0.2.1", false, "cannot listen on UDP port"},
        {"address that does not read", "999.1.1.1", false, "cannot resolve 999.1.1.1"},
    };
    for (const ListenCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        _port = FreeUdpPort();
        std::optional<HeldUdpPort> held;
        if (c.holdThePort)
        {
            held.emplace(_port);
            ASSERT_TRUE(held->Held());
        }
        Program& server = ServerListeningOn(c.address);
        // Well before the 120 s the server gives a match whose players do not come.
        ASSERT_TRUE(WaitFor([&] { return !server.Running(); }, 60.0)) << server.Shown();
        EXPECT_EQ(server.Process().ExitCode(), 1) << server.Shown();
        const std::string line =
            "The server cannot serve on " + std::string(c.address) + ":" + std::to_string(_port) + ": ";
        EXPECT_NE(server.Err().find(line + c.reason), std::string::npos) << server.Shown();
        EXPECT_EQ(server.Out().find("phase"), std::string::npos) << server.Shown();
    }
}

TEST_F(ServerAdmissionRace, SpareConnectionsThatComeAndGoLeaveTheMatchToTheExpectedPlayersAndTheBots)
{
    Program& server = ServerListeningOn("127.0.0.1", "alice,bob");
    ASSERT_TRUE(WaitUntilServing(server)) << server.Shown();
    // Before the players: connections that say nothing, that name nobody or someone not expected, and one
    // under a user id that says hello and vanishes, three times.
    std::vector<Program*> rogues = {&Rogue("mute", "mute", "x", 8.0), &Rogue("nobody", "silent", "", 8.0),
                                    &Rogue("mallory", "silent", "mallory", 8.0),
                                    &Rogue("forged", "silent", "eve\n[Warning] bob left", 8.0)};
    int welcomed = 0;
    for (int i = 0; i < 3; ++i)
    {
        Program& vanishing = Rogue("vanish-" + std::to_string(i), "vanish", "alice", 8.0);
        ASSERT_TRUE(Until([&] { return !vanishing.Running(); })) << vanishing.Shown();
        EXPECT_TRUE(HasLine(vanishing.Out(), "CONNECTED")) << vanishing.Shown();
        welcomed += vanishing.Out().find("WELCOME") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(welcomed, 1);
    // Alice comes once the server has let go of every connection that vanished under her user id.
    const auto left = [&]
    {
        const std::string err = server.Err();
        int count = 0;
        for (std::size_t at = err.find("Player Left ["); at != std::string::npos;
             at = err.find("Player Left [", at + 1))
        {
            ++count;
        }
        return count;
    };
    ASSERT_TRUE(Until([&] { return left() >= welcomed || !server.Running(); })) << server.Shown();
    for (Program* rogue : rogues)
    {
        ASSERT_TRUE(Until([&] { return !rogue->Running(); })) << rogue->Shown();
    }
    // The mute one is let go of after the admission time, the others are refused at the door.
    EXPECT_TRUE(HasLine(rogues[0]->Out(), "DROPPED")) << rogues[0]->Shown();
    EXPECT_TRUE(HasLine(rogues[1]->Out(), "REFUSED the join names no user id")) << rogues[1]->Shown();
    EXPECT_TRUE(HasLine(rogues[2]->Out(), "REFUSED the user id 'mallory' is not one this server expects"))
        << rogues[2]->Shown();
    EXPECT_TRUE(HasLine(rogues[3]->Out(), "REFUSED the user id 'eve\\x0A[Warning] bob left' is not one "
                                          "this server expects"))
        << rogues[3]->Shown();
    // The forged line stays inside the line that logs it.
    EXPECT_EQ(server.Err().find("\n[Warning] bob left"), std::string::npos) << server.Shown();

    Program& alice = Client("alice");
    Program& bob = Client("bob");
    ASSERT_TRUE(AllEnd()) << server.Shown() << alice.Shown() << bob.Shown();
    EXPECT_EQ(server.Process().ExitCode(), 0) << server.Shown();
    EXPECT_EQ(alice.Process().ExitCode(), 0) << alice.Shown();
    EXPECT_EQ(bob.Process().ExitCode(), 0) << bob.Shown();
    const std::string table = ResultText(server.Out());
    ASSERT_EQ(RowCount(table), 4) << table;
    const auto count = [&](const char* pattern)
    {
        const std::regex row(pattern);
        return std::distance(std::sregex_iterator(table.begin(), table.end(), row), std::sregex_iterator());
    };
    EXPECT_EQ(count(R"(\| alice\s+\| human)"), 1) << table;
    EXPECT_EQ(count(R"(\| bob\s+\| human)"), 1) << table;
    EXPECT_EQ(count(R"(\| \S+\s+\| bot )"), 2) << table;
    EXPECT_EQ(count(R"(\| human)"), 2) << table;
    EXPECT_EQ(ResultText(alice.Out()), table) << alice.Shown();
}

TEST_F(ServerAdmissionRace, AServerOfARegionTakesTheClientThatConnectsToItsAddress)
{
    Program& server = ServerListeningOn("127.0.0.1", "alice", {"-region", "eu"});
    ASSERT_TRUE(WaitUntilServing(server)) << server.Shown();
    Program& alice = Client("alice");
    ASSERT_TRUE(AllEnd()) << server.Shown() << alice.Shown();
    EXPECT_EQ(server.Process().ExitCode(), 0) << server.Shown();
    EXPECT_EQ(alice.Process().ExitCode(), 0) << alice.Shown();
    const std::string table = ResultText(server.Out());
    EXPECT_NE(table.find("| alice "), std::string::npos) << server.Shown();
    EXPECT_EQ(ResultText(alice.Out()), table) << alice.Shown();
}

TEST_F(ServerAdmissionRace, AServerWhoseExpectedPlayersNeverComeGivesUpWithStatusThreeAndPlaysNoMatch)
{
    Program& server = ServerListeningOn("127.0.0.1", "alice,bob");
    ASSERT_TRUE(WaitUntilServing(server)) << server.Shown();
    // Only spare connections come: one that never says hello and one under a user id nobody expects.
    Program& mute = Rogue("mute", "mute", "x", 6.0);
    Program& mallory = Rogue("mallory", "silent", "mallory", 6.0);
    ASSERT_TRUE(Until([&] { return !server.Running(); })) << server.Shown();
    EXPECT_EQ(server.Process().ExitCode(), 3) << server.Shown();
    EXPECT_TRUE(HasLine(server.Out(),
                        "The match did not begin its countdown within 120 seconds (phase None): "
                        "given up"))
        << server.Shown();
    EXPECT_EQ(server.Out().find("phase Countdown"), std::string::npos) << "no match of bots alone\n"
                                                                       << server.Shown();
    EXPECT_EQ(ResultText(server.Out()), "") << server.Shown();
    EXPECT_TRUE(HasLine(mute.Out(), "DROPPED")) << mute.Shown();
    EXPECT_TRUE(HasLine(mallory.Out(), "REFUSED the user id 'mallory' is not one this server expects"))
        << mallory.Shown();
}

} // namespace
