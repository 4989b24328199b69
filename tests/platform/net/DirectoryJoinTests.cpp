/*
 * Runs servers and clients over real ENet sockets and checks how a client turns a session name
 * into an address: from static entries, from a session directory, or from its own given address
 * when it has no link. StartServer and Join go through the base session's AddPeer and leave the
 * pending start in _lastStart. Join then steps all peers until that start ends or its rounds run
 * out. Failure cases share one parameterized body, and StalledDirectory stands in for a directory
 * whose answer the test holds back.
 */
#include "NetTestSupport.h"

#include "platform/net/EnetTransport.h"
#include "platform/net/SessionDirectoryClient.h"
#include "platform/net/SessionDirectoryServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

using namespace std::chrono_literals;
using Outcome = SessionDirectory::Outcome;

// Runners over ENet on 127.0.0.1 that find one another through a session directory served in process, whose
// clock the test moves (the lease is long enough that no renewal falls inside a case).
class DirectoryJoinTest : public LoopbackSession
{
public:
    using Clock = SessionDirectory::Clock;

    void SetUp() override
    {
        LoopbackSession::SetUp();
        SessionDirectoryServer::Options options;
        options.Lease = 60s;
        // The directory reads its time from _elapsed, so entries age just when a test moves that
        // counter, however long the test really takes.
        options.Now = [this] { return Clock::time_point(Clock::duration(_elapsed.load())); };
        _directory = std::make_unique<SessionDirectoryServer>(options);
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
    // One second more than the 60 s lease, so an entry registered before this call and not renewed
    // since has run out.
    void Lapse() { _elapsed += std::chrono::duration_cast<Clock::duration>(61s).count(); }

    // A dedicated server over ENet on a free port of 127.0.0.1, with the link when one is given; its port.
    std::uint16_t StartServer(const std::string& name, std::optional<SessionDirectoryLink> link)
    {
        // Held through a shared pointer of its own because the port has to be read from it after
        // the runner has started.
        auto transport = std::make_shared<EnetTransport>();
        _serverTransports.push_back(transport);
        _servers.push_back(&AddPeer(GameMode::Server, 4, name,
                                    [&](StartGameArgs& args)
                                    {
                                        args.Transport = transport;
                                        // Port 0 lets the system pick a free one; BoundPort below
                                        // gives the number that was really taken.
                                        args.Address = NetAddress{"127.0.0.1", 0};
                                        args.Directory = link;
                                    }));
        return transport->BoundPort();
    }

    // A client over ENet joining `name`; its own address points where no server listens, so that only a
    // lookup can find the server.
    Task<StartGameResult> Join(const std::string& name, std::optional<SessionDirectoryLink> link,
                               Peer*& client)
    {
        // Set before the wait, so callers can inspect the peer's callbacks even when the start
        // fails or never ends.
        client = &AddPeer(GameMode::Client, 4, name,
                          [&](StartGameArgs& args)
                          {
                              args.Transport = nullptr;
                              // With a dead address here a successful join proves that the lookup
                              // supplied the server's address, not this fallback.
                              args.Address = NetAddress{"127.0.0.1", _deadPort};
                              args.ConnectTimeoutSeconds = 5.0;
                              args.Directory = link;
                          });
        // A copy, since the next AddPeer puts another start into _lastStart.
        Task<StartGameResult> start = _lastStart;
        // The sockets and the directory work in real time, so each round sleeps 2 ms (poll with no
        // descriptors) before stepping. The loop can end after 600 rounds with the start still
        // pending, so callers must check IsCompleted before they read the result.
        for (int i = 0; i < 600 && !start.IsCompleted(); ++i)
        {
            poll(nullptr, 0, 2);
            Step();
        }
        return start;
    }

    // A port nobody listens on.
    static std::uint16_t DeadPort()
    {
        EnetTransport probe;
        std::string error;
        // Binding to port 0 finds a free number; once the probe is destroyed on return, nothing
        // listens there.
        EXPECT_EQ(probe.Listen(TransportEndpoint{"", "", NetAddress{"127.0.0.1", 0}}, 1, error),
                  ShutdownReason::Ok);
        return probe.BoundPort();
    }

    std::vector<std::shared_ptr<EnetTransport>> _serverTransports;
    std::vector<Peer*> _servers;
    // Kept as a raw tick count, because an atomic integer supports the += in Lapse and may be read
    // from another thread.
    std::atomic<Clock::rep> _elapsed{std::chrono::duration_cast<Clock::duration>(1h).count()};
    // Declared after _elapsed, so it is destroyed before the counter its clock callback reads.
    std::unique_ptr<SessionDirectoryServer> _directory;
    std::uint16_t _deadPort = DeadPort();
};

TEST_F(DirectoryJoinTest, AClientFindsARegisteredServerThroughTheDirectoryAndItsEntryGoesWithTheSession)
{
    const std::uint16_t port = StartServer("room-7", Link());
    ASSERT_TRUE(_lastStart.IsCompleted() && _lastStart.GetResult().Ok) << _lastStart.GetResult().ErrorMessage;
    ASSERT_NE(port, 0);
    // Asks the directory with a separate client, so the entry is checked independently of the
    // lookup a joining runner makes.
    const SessionDirectoryAnswer entry = DirectoryClient().Find("room-7");
    ASSERT_TRUE(entry.Address) << entry.Error;
    EXPECT_EQ(*entry.Address, (NetAddress{"127.0.0.1", port}));

    Peer* client = nullptr;
    const Task<StartGameResult> start = Join("room-7", Link(), client);
    ASSERT_TRUE(start.IsCompleted());
    ASSERT_TRUE(start.GetResult().Ok) << start.GetResult().ErrorMessage;
    EXPECT_TRUE(client->runner->IsRunning());
    EXPECT_EQ(client->callbacks->connected, 1);
    EXPECT_TRUE(client->callbacks->connectFailures.empty());

    // The clock is not moved here, so the entry can vanish just by being withdrawn at shutdown,
    // not by its lease running out.
    _servers.front()->runner->Shutdown(false, ShutdownReason::Ok).Forget();
    Step();
    EXPECT_TRUE(DirectoryClient().Find("room-7").Is(Outcome::NotFound));
}

// A name the directory does not know, one whose server's entry lapsed (the server crashed, its socket may
// still answer) and a directory that does not answer each fail the join as a failed connect does: the
// connect-failed callback, a failed start naming the cause, no connection.
struct FailedJoinCase
{
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    // Sets the scene up; gives the link the client looks the name up through.
    std::function<SessionDirectoryLink(DirectoryJoinTest&)> Prepare;
    ShutdownReason Reason;
    NetConnectFailedReason Failure;
    // A part of the expected error text. "{directory}" in it stands for the directory's address,
    // whose port is not known until the fixture has started.
    std::string Message;
};

class DirectoryJoinFailureTest : public DirectoryJoinTest,
                                 public ::testing::WithParamInterface<FailedJoinCase>
{
};

TEST_P(DirectoryJoinFailureTest, TheJoinFailsAsAFailedConnectDoes)
{
    // Runs inside the test body, after SetUp, so the case can already use the fixture's directory
    // and start servers.
    const SessionDirectoryLink link = GetParam().Prepare(*this);
    Peer* client = nullptr;
    const Task<StartGameResult> start = Join("room-7", link, client);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.GetResult().Ok);
    EXPECT_EQ(start.GetResult().Reason, GetParam().Reason);
    std::string message = GetParam().Message;
    if (const auto at = message.find("{directory}"); at != std::string::npos)
    {
        // 11 is the length of "{directory}", braces included; a message without the placeholder is
        // compared as it stands.
        message.replace(at, 11, DirectoryAddress().ToString());
    }
    EXPECT_NE(start.GetResult().ErrorMessage.find(message), std::string::npos)
        << start.GetResult().ErrorMessage;
    // Compares the whole list, so a second callback for the same failure would fail the test too.
    EXPECT_EQ(client->callbacks->connectFailures, std::vector<NetConnectFailedReason>{GetParam().Failure});
    EXPECT_EQ(client->callbacks->connected, 0);
    EXPECT_FALSE(client->runner->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Directory, DirectoryJoinFailureTest,
    ::testing::Values(FailedJoinCase{"AnUnknownName",
                                     [](DirectoryJoinTest& test)
                                     {
                                         // Started without a link, so this server never registers:
                                         // a live server alone does not make a name known.
                                         test.StartServer("room-8", std::nullopt);
                                         return test.Link();
                                     },
                                     ShutdownReason::GameNotFound, NetConnectFailedReason::WrongSession,
                                     "no session named \"room-7\" in the session directory at {directory}"},
                      FailedJoinCase{"ALapsedEntryOfALiveSocket",
                                     [](DirectoryJoinTest& test)
                                     {
                                         const std::uint16_t port = test.StartServer("room-7", std::nullopt);
                                         // Registered by hand for a server that has no link, so
                                         // nothing renews or withdraws the entry when the clock
                                         // moves.
                                         EXPECT_TRUE(
                                             test.DirectoryClient()
                                                 .Register("room-7", NetAddress{"127.0.0.1", port}, "gone")
                                                 .Is(Outcome::Registered));
                                         // The server still listens on that port, so a directory
                                         // that handed out the lapsed entry would let the join
                                         // succeed.
                                         test.Lapse();
                                         return test.Link();
                                     },
                                     ShutdownReason::GameNotFound, NetConnectFailedReason::WrongSession,
                                     "no session named \"room-7\" in the session directory at {directory}"},
                      FailedJoinCase{"NoDirectoryAnswers",
                                     [](DirectoryJoinTest& test)
                                     {
                                         SessionDirectoryLink link;
                                         // Nothing listens at this address, so the failure is
                                         // reported as a time-out and not as an unknown name.
                                         link.Directory = NetAddress{"127.0.0.1", test._deadPort};
                                         return link;
                                     },
                                     ShutdownReason::ConnectionTimeout, NetConnectFailedReason::Timeout,
                                     "did not answer"},
                      FailedJoinCase{"NoDirectoryAndNoStaticEntry",
                                     [](DirectoryJoinTest&)
                                     {
                                         SessionDirectoryLink link;
                                         // No directory is set, and the one entry is for another
                                         // name, so the lookup ends in the static list. The
                                         // address is never contacted.
                                         link.StaticEntries["room-9"] = NetAddress{"127.0.0.1", 1};
                                         return link;
                                     },
                                     ShutdownReason::GameNotFound, NetConnectFailedReason::WrongSession,
                                     "no session named \"room-7\" in the static session entries"}),
    [](const ::testing::TestParamInfo<FailedJoinCase>& info) { return std::string(info.param.Name); });

// A static entry is taken before the directory is asked: the directory's entry points where nothing listens.
TEST_F(DirectoryJoinTest, AStaticEntryWinsOverTheDirectory)
{
    const std::uint16_t port = StartServer("room-7", std::nullopt);
    // The server has no link and leaves the name free, so the test can register it with a port
    // where nothing listens.
    ASSERT_TRUE(DirectoryClient()
                    .Register("room-7", NetAddress{"127.0.0.1", _deadPort}, "stale")
                    .Is(Outcome::Registered));
    SessionDirectoryLink link = Link();
    // The one route to the live server: both the directory's entry and the address Join gives the
    // client are dead.
    link.StaticEntries["room-7"] = NetAddress{"127.0.0.1", port};
    Peer* client = nullptr;
    const Task<StartGameResult> start = Join("room-7", link, client);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(start.GetResult().Ok) << start.GetResult().ErrorMessage;
    EXPECT_EQ(client->callbacks->connected, 1);
}

// Without a link the client joins the address it was given, whatever the directory holds.
TEST_F(DirectoryJoinTest, AClientWithoutALinkJoinsItsGivenAddress)
{
    const std::uint16_t port = StartServer("room-7", std::nullopt);
    // Must come before _deadPort is changed: the entry needs the closed port, while Join later
    // takes the same member, then the live port, as the client's own address.
    ASSERT_TRUE(DirectoryClient()
                    .Register("room-7", NetAddress{"127.0.0.1", _deadPort}, "stale")
                    .Is(Outcome::Registered));
    // The given address is the server's.
    _deadPort = port;
    Peer* client = nullptr;
    const Task<StartGameResult> start = Join("room-7", std::nullopt, client);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(start.GetResult().Ok) << start.GetResult().ErrorMessage;
}

// A directory on 127.0.0.1 that takes each lookup and holds its answer until released: then it answers with
// the entry it was given (or none).
class StalledDirectory
{
public:
    explicit StalledDirectory(std::optional<NetAddress> entry = std::nullopt)
    {
        _server.Get("/find",
                    [this, entry](const httplib::Request&, httplib::Response& response)
                    {
                        // The wait gives the mutex up while it blocks, so Asked and Release can
                        // take it in the meantime.
                        std::unique_lock lock(_mutex);
                        _asked = true;
                        // The predicate covers a Release that came before the request, and as the
                        // flag is never cleared, later lookups are answered at once.
                        _released.wait(lock, [this] { return _release; });
                        if (entry)
                        {
                            response.set_content(R"({"outcome":"found","host":")" + entry->Host +
                                                     R"(","port":)" + std::to_string(entry->Port) + "}",
                                                 "application/json");
                            return;
                        }
                        response.status = 404;
                        response.set_content(R"({"outcome":"not found"})", "application/json");
                    });
        // Binds before the thread starts, so the port is known once the constructor returns.
        _port = static_cast<std::uint16_t>(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Waits until the server is accepting, so that neither a lookup nor the destructor's
        // stop() comes before it runs.
        while (!_server.is_running())
        {
            std::this_thread::sleep_for(1ms);
        }
    }
    ~StalledDirectory()
    {
        // The order matters: a handler still waiting would keep the server from finishing, stop()
        // makes listen_after_bind return, and the thread must be joined before its member is
        // destroyed.
        Release();
        _server.stop();
        _thread.join();
    }

    NetAddress Address() const { return NetAddress{"127.0.0.1", _port}; }
    bool Asked()
    {
        const std::lock_guard lock(_mutex);
        return _asked;
    }
    void Release()
    {
        {
            // Set under the mutex, so a handler between testing the predicate and going to sleep
            // cannot miss the notification.
            const std::lock_guard lock(_mutex);
            _release = true;
        }
        _released.notify_all();
    }

private:
    httplib::Server _server;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
    bool _asked = false;
    std::uint16_t _port = 0;
    std::thread _thread;
};

// A directory that takes the request and never answers does not hold the join past its connect time-out,
// nor the main thread while its request is still out.
TEST_F(DirectoryJoinTest, AStalledDirectoryFailsTheJoinWithinTheConnectTimeout)
{
    StalledDirectory stalled;
    SessionDirectoryLink link;
    link.Directory = stalled.Address();
    Peer* client = nullptr;
    const Task<StartGameResult> start = Join("room-7", link, client);
    // The directory has not released its answer at this point, so the start can have ended just
    // through the time-out. The destructor of stalled lets the held request go when the test body
    // ends, before the fixture's TearDown.
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.GetResult().Ok);
    EXPECT_EQ(start.GetResult().Reason, ShutdownReason::ConnectionTimeout);
    EXPECT_EQ(start.GetResult().ErrorMessage, "the session directory at " + stalled.Address().ToString() +
                                                  " did not answer for the session \"room-7\"");
    EXPECT_EQ(client->callbacks->connectFailures,
              std::vector<NetConnectFailedReason>{NetConnectFailedReason::Timeout});
}

// A client shut down while its lookup is out ends its start at once; the answer that comes afterwards, naming
// a live server, joins nothing.
TEST_F(DirectoryJoinTest, AnAnswerThatComesAfterTheClientShutDownJoinsNothing)
{
    // The held answer names a server that really listens, so a client that still acted on it would
    // connect and be noticed below.
    const std::uint16_t port = StartServer("room-7", std::nullopt);
    StalledDirectory stalled(NetAddress{"127.0.0.1", port});
    SessionDirectoryLink link;
    link.Directory = stalled.Address();
    // Calls AddPeer directly because Join would keep stepping until the start ended, while this
    // case needs it pending.
    Peer& client = AddPeer(GameMode::Client, 4, "room-7",
                           [&](StartGameArgs& args)
                           {
                               args.Transport = nullptr;
                               args.Directory = link;
                           });
    const Task<StartGameResult> start = _lastStart;
    // Waits, without stepping the session, until the request has reached the directory; otherwise
    // the shutdown could come before the lookup was out. The 30000 rounds of 1 ms are just a
    // ceiling of about half a minute.
    for (int i = 0; i < 30000 && !stalled.Asked(); ++i)
    {
        poll(nullptr, 0, 1);
    }
    ASSERT_TRUE(stalled.Asked());
    client.runner->Shutdown(false, ShutdownReason::Ok).Forget();
    Step();
    // Checked before Release, so it is the shutdown that ended the start and not the directory's
    // answer.
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.GetResult().Ok);
    stalled.Release();
    // Gives the late answer at least 240 ms and 120 steps to arrive and have an effect, since the
    // checks that follow are for things that must not happen.
    for (int i = 0; i < 120; ++i)
    {
        poll(nullptr, 0, 2);
        Step();
    }
    EXPECT_FALSE(client.runner->IsRunning());
    EXPECT_EQ(client.callbacks->connected, 0);
    // The server's side is checked as well: no player ever joined it.
    EXPECT_TRUE(_servers.front()->callbacks->joined.empty());
}

// A second server under a name a live server holds does not start, and the first keeps its entry.
TEST_F(DirectoryJoinTest, ASecondServerUnderAHeldNameIsRefused)
{
    const std::uint16_t first = StartServer("room-7", Link());
    // Checked before the second StartServer, which replaces _lastStart with its own start.
    ASSERT_TRUE(_lastStart.GetResult().Ok);
    StartServer("room-7", Link());
    ASSERT_TRUE(_lastStart.IsCompleted());
    EXPECT_FALSE(_lastStart.GetResult().Ok);
    EXPECT_EQ(_lastStart.GetResult().Reason, ShutdownReason::ServerInRoom);
    EXPECT_NE(
        _lastStart.GetResult().ErrorMessage.find("holds the session name \"room-7\" for another server"),
        std::string::npos)
        << _lastStart.GetResult().ErrorMessage;
    EXPECT_FALSE(_servers.back()->runner->IsRunning());
    const SessionDirectoryAnswer entry = DirectoryClient().Find("room-7");
    ASSERT_TRUE(entry.Address);
    // The second server had bound a port of its own, so an entry it had overwritten would show a
    // different number here.
    EXPECT_EQ(entry.Address->Port, first);
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
