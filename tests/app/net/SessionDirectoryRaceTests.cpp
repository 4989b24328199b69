// The session directory with the real programs as processes on 127.0.0.1: a dedicated server registers its
// session in the directory the test hosts, a client given only the session's name finds it there and races,
// the entry goes when the server ends; a name the directory does not hold fails the join with its line.

#include "tests/support/process/NetworkRace.h"
#include "tests/support/process/OutputLines.h"

#include "platform/net/SessionDirectoryClient.h"
#include "platform/net/SessionDirectoryServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing::Net
{
namespace
{

using namespace std::chrono_literals;
using Platform::Net::NetAddress;
using Platform::Net::SessionDirectory;
using Platform::Net::SessionDirectoryClient;
using Platform::Net::SessionDirectoryServer;

class DirectoryRace : public NetworkRace
{
protected:
    void SetUp() override
    {
        NetworkRace::SetUp();
        _directory = std::make_unique<SessionDirectoryServer>(SessionDirectoryServer::Options{});
    }

    std::string DirectoryAddress() const { return "127.0.0.1:" + std::to_string(_directory->Port()); }
    SessionDirectoryClient DirectoryClient() const
    {
        return SessionDirectoryClient(NetAddress{"127.0.0.1", _directory->Port()}, 5000ms);
    }
    // A client that names only the session and the directory.
    Program& ClientByName(const std::string& folder, const std::string& session, const std::string& uid)
    {
        return Start(folder, VANTREL_CLIENT_PROGRAM,
                     {"-session", session, "-session-directory", DirectoryAddress(), "-uid", uid,
                      "--windowless", "--seed", "5"});
    }

    std::unique_ptr<SessionDirectoryServer> _directory;
};

TEST_F(DirectoryRace, AClientGivenOnlyTheSessionsNameFindsTheServerThroughTheDirectoryAndRaces)
{
    Program& server = Server("first-steps", "alice", {"-session-directory", DirectoryAddress()});
    ASSERT_TRUE(WaitUntilServing(server)) << server.Shown();
    ASSERT_TRUE(Until([&] { return DirectoryClient().Find("net-race").Address.has_value(); }))
        << server.Shown();
    EXPECT_EQ(*DirectoryClient().Find("net-race").Address, (NetAddress{"127.0.0.1", _port}));

    Program& alice = ClientByName("alice", "net-race", "alice");
    ASSERT_TRUE(AllEnd()) << server.Shown() << alice.Shown();
    EXPECT_EQ(server.Process().ExitCode(), 0) << server.Shown();
    EXPECT_EQ(alice.Process().ExitCode(), 0) << alice.Shown();
    EXPECT_NE(alice.Out().find("Joining the match of the session 'net-race' as alice"), std::string::npos)
        << alice.Shown();
    const std::string table = ResultText(server.Out());
    ASSERT_EQ(RowCount(table), 4) << server.Shown();
    EXPECT_EQ(ResultText(alice.Out()), table) << alice.Shown();
    // The ended session's entry is gone, not left to lapse.
    EXPECT_TRUE(DirectoryClient().Find("net-race").Is(SessionDirectory::Outcome::NotFound));
}

// A server registers under the host its clients reach it by, when told one; a host the directory would
// not take stops it before it serves.
TEST_F(DirectoryRace, AServerRegistersUnderTheHostItIsToldToAdvertise)
{
    Program& server = Server("first-steps", "alice",
                             {"-session-directory", DirectoryAddress(), "-advertise-host", "localhost"});
    ASSERT_TRUE(WaitUntilServing(server)) << server.Shown();
    ASSERT_TRUE(Until([&] { return DirectoryClient().Find("net-race").Address.has_value(); }))
        << server.Shown();
    EXPECT_EQ(*DirectoryClient().Find("net-race").Address, (NetAddress{"localhost", _port}));
    Program& alice = ClientByName("alice", "net-race", "alice");
    ASSERT_TRUE(AllEnd()) << server.Shown() << alice.Shown();
    EXPECT_EQ(alice.Process().ExitCode(), 0) << alice.Shown();

    Program& refused = ServerOn(_port, "refused", "first-steps", "alice", {"-advertise-host", "no host"});
    ASSERT_TRUE(AllEnd()) << refused.Shown();
    EXPECT_NE(refused.Process().ExitCode(), 0);
    EXPECT_NE(refused.Err().find("-advertise-host needs the host name or address"), std::string::npos)
        << refused.Shown();
}

TEST_F(DirectoryRace, ANameTheDirectoryDoesNotHoldFailsTheJoinWithItsLineAndStatusThree)
{
    Program& client = ClientByName("nobody", "no-such-race", "alice");
    ASSERT_TRUE(AllEnd()) << client.Shown();
    EXPECT_EQ(client.Process().ExitCode(), 3) << client.Shown();
    EXPECT_TRUE(
        HasLine(client.Err(), "The race did not start: no session named \"no-such-race\" in the session "
                              "directory at " +
                                  DirectoryAddress()))
        << client.Shown();
}

} // namespace
} // namespace Vantrel::Testing::Net
