#include "LauncherTestSupport.h"

#include "platform/engine/Ref.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/SessionDirectoryClient.h"
#include "platform/net/SessionDirectoryServer.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <memory>
#include <optional>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace std::chrono_literals;
using Platform::Net::NetAddress;
using Platform::Net::SessionDirectory;
using Platform::Net::SessionDirectoryClient;
using Platform::Net::SessionDirectoryLink;
using Platform::Net::SessionDirectoryServer;

// A port nobody listens on now.
std::uint16_t FreePort()
{
    Platform::Net::EnetTransport probe;
    std::string error;
    probe.Listen({"", "", NetAddress{"127.0.0.1", 0}}, 1, error);
    return probe.BoundPort();
}

// Launchers over ENet on 127.0.0.1 and a session directory served in process: a dedicated server's launch
// registers its session, and a client's launch finds it by the room's name unless it was given an address.
class DirectoryLaunchTest : public LauncherPeers
{
protected:
    void SetUp() override
    {
        LauncherPeers::SetUp();
        NetworkConnectionSettings::Instance().SetLoopback(nullptr);
        _directory = std::make_unique<SessionDirectoryServer>(SessionDirectoryServer::Options{});
        _deadPort = FreePort();
        _serverPort = FreePort();
    }

    void TearDown() override
    {
        LauncherPeers::TearDown();
        _directory.reset();
    }

    NetAddress DirectoryAddress() const { return NetAddress{"127.0.0.1", _directory->Port()}; }
    SessionDirectoryClient DirectoryClient() const
    {
        return SessionDirectoryClient(DirectoryAddress(), 5000ms);
    }
    SessionDirectoryLink Link() const
    {
        SessionDirectoryLink link;
        link.Directory = DirectoryAddress();
        return link;
    }

    // Launches and steps, a moment of real time in each frame for the datagrams, until the launch has ended.
    bool LaunchOverEnet(SessionLauncher& launcher, SessionLauncherArgs args)
    {
        Platform::Task<bool> launch = launcher.Launch(std::move(args));
        for (int i = 0; i < 1200 && !launch.IsCompleted(); ++i)
        {
            poll(nullptr, 0, 1);
            Step();
        }
        return launch.IsCompleted() && launch.GetResult();
    }

    // A dedicated server's session "room" on its port, registered in the directory when `registered`; the
    // settings are back to a client's defaults afterwards.
    void StartServer(bool registered)
    {
        NetworkConnectionSettings& settings = NetworkConnectionSettings::Instance();
        settings.SetAddress(NetAddress{"127.0.0.1", _serverPort});
        settings.SetSessionDirectory(registered ? std::optional(Link()) : std::nullopt);
        ASSERT_TRUE(
            LaunchOverEnet(NewLauncher("Server"), Args(GameMode::Server, SceneType::NONE, NewJournal())));
        settings.Reset();
        settings.SetTemplates(&_templates);
    }

    std::unique_ptr<SessionDirectoryServer> _directory;
    std::uint16_t _deadPort = 0;
    std::uint16_t _serverPort = 0;
};

TEST_F(DirectoryLaunchTest, ADedicatedServersLaunchRegistersItsSessionAndTheClientFindsItByTheRoomsName)
{
    StartServer(true);
    const auto entry = DirectoryClient().Find("room");
    ASSERT_TRUE(entry.Address) << entry.Error;
    EXPECT_EQ(*entry.Address, (NetAddress{"127.0.0.1", _serverPort}));

    NetworkConnectionSettings::Instance().SetSessionDirectory(Link());
    SessionLauncher& joining = NewLauncher("Client");
    EXPECT_TRUE(LaunchOverEnet(joining, Args(GameMode::Client, SceneType::NONE, NewJournal())))
        << joining.StartError();
    ASSERT_NE(joining.Runner(), nullptr);
    EXPECT_TRUE(joining.Runner()->IsRunning());
}

// A player's own lobby (a host session) registers its room's name while it lives: a joiner resolves the
// code through the directory and joins over ENet; the name goes when the host's session ends.
TEST_F(DirectoryLaunchTest, AHostsLobbyRegistersItsRoomNameWhileItLivesAndAJoinerResolvesIt)
{
    NetworkConnectionSettings& settings = NetworkConnectionSettings::Instance();
    settings.SetAddress(NetAddress{"127.0.0.1", _serverPort});
    settings.SetSessionDirectory(Link());
    SessionLauncher& host = NewLauncher("Host");
    ASSERT_TRUE(LaunchOverEnet(host, Args(GameMode::Host, SceneType::NONE, NewJournal())))
        << host.StartError();
    settings.Reset();
    settings.SetTemplates(&_templates);
    const auto entry = DirectoryClient().Find("room");
    ASSERT_TRUE(entry.Address) << entry.Error;
    EXPECT_EQ(entry.Address->Port, _serverPort);

    settings.SetSessionDirectory(Link());
    SessionLauncher& joining = NewLauncher("Client");
    EXPECT_TRUE(LaunchOverEnet(joining, Args(GameMode::Client, SceneType::NONE, NewJournal())))
        << joining.StartError();
    ASSERT_NE(joining.Runner(), nullptr);
    EXPECT_TRUE(joining.Runner()->IsRunning());

    ASSERT_NE(host.Runner(), nullptr);
    Platform::Task<> shutdown = host.Runner()->Shutdown(true, Platform::Net::ShutdownReason::Ok);
    for (int i = 0; i < 1200 && !shutdown.IsCompleted(); ++i)
    {
        poll(nullptr, 0, 1);
        Step();
    }
    ASSERT_TRUE(shutdown.IsCompleted());
    EXPECT_FALSE(DirectoryClient().Find("room").Address) << "the ended lobby's name is free again";
}

// A party's leader session registers the party's name; a member resolves the name through the directory and
// joins over ENet; when the leader leaves, the entry goes and the member's session ends with it.
TEST_F(DirectoryLaunchTest, APartysNameResolvesToItsLeaderWhileTheLeaderStaysAndGoesWhenTheLeaderLeaves)
{
    NetworkConnectionSettings& settings = NetworkConnectionSettings::Instance();
    settings.SetAddress(NetAddress{"127.0.0.1", _serverPort});
    settings.SetSessionDirectory(Link());
    SessionLauncher& leader = NewLauncher("Leader");
    SessionLauncherArgs leading =
        Args(GameMode::Host, SceneType::NONE, NewJournal(), LobbySessionState::GroupLeaderInLobby);
    leading.RoomInfo.RoomName = "PARTYQ";
    ASSERT_TRUE(LaunchOverEnet(leader, std::move(leading))) << leader.StartError();
    settings.Reset();
    settings.SetTemplates(&_templates);
    const auto entry = DirectoryClient().Find("PARTYQ");
    ASSERT_TRUE(entry.Address) << entry.Error;
    EXPECT_EQ(*entry.Address, (NetAddress{"127.0.0.1", _serverPort}));
    EXPECT_FALSE(DirectoryClient().Find("room").Address) << "only the party's own name";

    settings.SetSessionDirectory(Link());
    SessionLauncher& member = NewLauncher("Member");
    // The member's launcher may go with its session: it is watched through a reference that knows.
    const Platform::Ref<SessionLauncher> watched(&member);
    SessionLauncherArgs joining =
        Args(GameMode::Client, SceneType::NONE, NewJournal(), LobbySessionState::GroupMemberInLobby);
    joining.RoomInfo.RoomName = "PARTYQ";
    ASSERT_TRUE(LaunchOverEnet(member, std::move(joining))) << member.StartError();
    ASSERT_NE(member.Runner(), nullptr);
    ASSERT_TRUE(member.Runner()->IsRunning());

    ASSERT_NE(leader.Runner(), nullptr);
    Platform::Task<> shutdown = leader.Runner()->Shutdown(true, Platform::Net::ShutdownReason::Ok);
    for (int i = 0; i < 1200 && !shutdown.IsCompleted(); ++i)
    {
        poll(nullptr, 0, 1);
        Step();
    }
    ASSERT_TRUE(shutdown.IsCompleted());
    EXPECT_FALSE(DirectoryClient().Find("PARTYQ").Address) << "the party's entry goes with its leader";
    const auto memberRunning = [&watched]
    {
        SessionLauncher* launcher = watched.Get();
        return launcher != nullptr && launcher->Runner() != nullptr && launcher->Runner()->IsRunning();
    };
    for (int i = 0; i < 6000 && memberRunning(); ++i)
    {
        poll(nullptr, 0, 1);
        Step();
    }
    EXPECT_FALSE(memberRunning()) << "the member's session ends with the leader's";
}

// A static entry and a given address (-connect) each win over the directory, whose entry of the name
// points where nothing listens.
TEST_F(DirectoryLaunchTest, AStaticEntryAndAGivenAddressWinOverTheDirectory)
{
    StartServer(false);
    ASSERT_TRUE(DirectoryClient()
                    .Register("room", NetAddress{"127.0.0.1", _deadPort}, "stale")
                    .Is(SessionDirectory::Outcome::Registered));
    for (const bool given : {false, true})
    {
        SCOPED_TRACE(given ? "given address" : "static entry");
        NetworkConnectionSettings& settings = NetworkConnectionSettings::Instance();
        SessionDirectoryLink link = Link();
        if (given)
        {
            settings.SetAddress(NetAddress{"127.0.0.1", _serverPort});
        }
        else
        {
            link.StaticEntries["room"] = NetAddress{"127.0.0.1", _serverPort};
        }
        settings.SetSessionDirectory(link);
        SessionLauncher& joining = NewLauncher(given ? "Given" : "Static");
        EXPECT_TRUE(LaunchOverEnet(joining, Args(GameMode::Client, SceneType::NONE, NewJournal())))
            << joining.StartError();
        ASSERT_NE(joining.Runner(), nullptr);
        EXPECT_TRUE(joining.Runner()->IsRunning());
        settings.Reset();
        settings.SetTemplates(&_templates);
    }
}

// A room name the directory does not hold fails the launch as a failed connect does: the connection status
// Failed with the reason, the join-match popup, the runner's message as the start error.
TEST_F(DirectoryLaunchTest, AnUnknownRoomNameFailsTheLaunchAsAFailedConnectDoes)
{
    NetworkConnectionSettings::Instance().SetSessionDirectory(Link());
    LaunchJournal& journal = NewJournal();
    SessionLauncher& joining = NewLauncher("Client");
    EXPECT_FALSE(LaunchOverEnet(joining, Args(GameMode::Client, SceneType::IN_GAME, journal)));
    EXPECT_EQ(joining.StartError(),
              "no session named \"room\" in the session directory at " + DirectoryAddress().ToString());
    EXPECT_NE(std::find(journal.statuses.begin(), journal.statuses.end(),
                        std::pair<ConnectionStatus, std::string>{ConnectionStatus::Failed, "WrongSession"}),
              journal.statuses.end());
    EXPECT_EQ(_popups, std::vector<std::string>{"error_msg_join_match"});
    EXPECT_TRUE(_scenes.switches.empty());
}

} // namespace
} // namespace Vantrel::Engine::Testing
