// Dedicated servers driven by an orchestrator, as real processes on 127.0.0.1: a scripted orchestrator the
// test hosts reserves each server by its id, the clients find their server through the session directory the
// test hosts, and the orchestrator sees each server's lifecycle and match report.

#include "tests/support/backend/ScriptedServer.h"
#include "tests/support/process/NetworkRace.h"
#include "tests/support/process/OutputLines.h"

#include "definition/orchestrator.pb.h"
#include "platform/net/SessionDirectoryClient.h"
#include "platform/net/SessionDirectoryServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <regex>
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

// Full gRPC method paths. Each is used twice, to attach the scripted answer in SetUp and to pick
// out the recorded calls afterwards, so both uses have to stay on the same string.
constexpr const char* kStandby = "/orchestrator.Orchestrator/Standby";
constexpr const char* kLifecycle = "/orchestrator.Orchestrator/ReportDedicatedServerLifecycle";
constexpr const char* kReport = "/orchestrator.Orchestrator/ReportMatchResult";

// The uid doubles as the nickname, and the one hero is both the selected and the only owned one,
// so the selection always names a hero the player has.
commons::PlayerEntry ReservedPlayer(const std::string& uid)
{
    commons::PlayerEntry player;
    player.set_userid(uid);
    player.set_nickname(uid);
    player.set_battlepasstype(3);
    // A reference into the player, so the setters below fill the selected hero in place. The owned
    // hero is a copy taken after them: a field set later would reach the selected hero alone.
    commons::HeroEntry& hero = *player.mutable_selectedhero();
    hero.set_heroid("1");
    hero.set_level(1);
    hero.set_masterylevel(1);
    hero.set_selectedskinid("0");
    *player.add_ownedheroes() = hero;
    return player;
}

// The orchestrator: reserves each server id it knows for its level and players, takes every lifecycle
// snapshot, and answers a match report with an entry per rewarded uid.
class OrchestratedRace : public NetworkRace
{
protected:
    // What the Standby answer tells a server about its match; the server id is the key in the
    // reservations map, not a field here.
    struct Reservation
    {
        std::string level;
        std::vector<std::string> uids;
    };

    // The directory is up before a test body runs because its port goes into the arguments of the
    // servers and clients. The three scripts are likewise in place before a server can make its
    // first call.
    void SetUp() override
    {
        NetworkRace::SetUp();
        _directory = std::make_unique<SessionDirectoryServer>(SessionDirectoryServer::Options{});
        // The handler runs whenever a server calls, while the test body goes on, and reads the
        // reservations without a lock. A test therefore fills the map before it starts a server.
        orchestrator.SetDefault(
            kStandby, CallScript::Handle(
                          [this](ScriptedCall& call)
                          {
                              orchestrator::StandbyRequest request;
                              call.Read(request);
                              orchestrator::StandbyResponse answer;
                              // This stays the whole answer for an id without a reservation, and
                              // for a reserved server whose Ready is not on record yet: no level,
                              // no players.
                              answer.set_lifecycle(orchestrator::READY);
                              // Looked up with find, since indexing the map would insert an empty
                              // reservation for an unknown id.
                              const auto found = reservations.find(request.serverid());
                              // A server is reserved once it has reported itself ready.
                              if (found != reservations.end() &&
                                  (!reserveOnceReady || HasReported(request.serverid(), orchestrator::READY)))
                              {
                                  // For srv-a of the first test the answer becomes RESERVED with
                                  // matchmake id mm-srv-a, level first-steps and the players
                                  // alice-a and bob-b.
                                  answer.set_lifecycle(orchestrator::RESERVED);
                                  answer.set_serverid(request.serverid());
                                  answer.set_matchmakeid("mm-" + request.serverid());
                                  answer.set_region("eu");
                                  answer.set_mapcreatorid("Vantrel");
                                  answer.set_mapname(found->second.level);
                                  answer.set_matchmode(commons::MAIN);
                                  for (const std::string& uid : found->second.uids)
                                  {
                                      *answer.add_players() = ReservedPlayer(uid);
                                  }
                              }
                              call.Write(answer);
                              return grpc::Status::OK;
                          }));
        // The answer carries nothing; the snapshots matter only as recorded calls, which StatesOf
        // reads back.
        orchestrator.SetDefault(kLifecycle, CallScript().Answer(orchestrator::Response()));
        orchestrator.SetDefault(kReport, CallScript::Handle(
                                             [](ScriptedCall& call)
                                             {
                                                 orchestrator::ReportMatchResultRequest request;
                                                 call.Read(request);
                                                 orchestrator::ReportMatchResultResponse answer;
                                                 // Bots in the list get their entry like the players:
                                                 // two uids give two entries of 10 gold, an empty
                                                 // list gives an answer without entries.
                                                 for (const std::string& uid : request.uidstoreward())
                                                 {
                                                     commons::MatchResultEntry& entry =
                                                         *answer.add_resultentries();
                                                     entry.set_uid(uid);
                                                     entry.set_gold(10);
                                                 }
                                                 call.Write(answer);
                                                 return grpc::Status::OK;
                                             }));
    }

    // The orchestrator stays up through the base teardown and is shut down before any member goes.
    // Members are destroyed in reverse order of declaration, so the reservations its Standby
    // handler reads would otherwise be gone before it.
    void TearDown() override
    {
        NetworkRace::TearDown();
        orchestrator.Shutdown();
    }

    std::string DirectoryAddress() const { return "127.0.0.1:" + std::to_string(_directory->Port()); }
    // Each call makes a new client for the directory's current port, with 5000 ms as its time
    // limit.
    SessionDirectoryClient DirectoryClient() const
    {
        return SessionDirectoryClient(NetAddress{"127.0.0.1", _directory->Port()}, 5000ms);
    }

    // Neither level nor players are passed: the server can learn them only from its reservation.
    // Its id is also the session name the clients look up. The port is a parameter because two
    // servers run side by side.
    Program& OrchestratedServer(const std::string& serverId, std::uint16_t port)
    {
        return Start("server-" + serverId, VANTREL_SERVER_PROGRAM,
                     {"-port", std::to_string(port), "-listen-address", "127.0.0.1", "-server-id", serverId,
                      "-host-id", "host-1", "-orchestrator-address", orchestrator.Url(), "-session-directory",
                      DirectoryAddress(), "-enable-bots", "true", "-quit-wait-seconds", "20"});
    }
    // The session is a server id here, and no server address is given, so the directory is the
    // only way to it. The program's name comes from the uid, so clients of one test need different
    // uids.
    Program& ClientByName(const std::string& session, const std::string& uid)
    {
        return Start("client-" + uid, VANTREL_CLIENT_PROGRAM,
                     {"-session", session, "-session-directory", DirectoryAddress(), "-uid", uid,
                      "--windowless", "--seed", "5"});
    }

    // Asks whether the state was ever written, not whether it is the latest: a server that has
    // gone on to ACTIVE still counts as having reported READY. The Standby handler relies on this
    // to hold back a reservation.
    bool HasReported(const std::string& serverId, orchestrator::DedicatedServerLifecycle state) const
    {
        const std::vector<orchestrator::DedicatedServerLifecycle> states = StatesOf(serverId);
        return std::find(states.begin(), states.end(), state) != states.end();
    }
    // The states one server wrote on its lifecycle stream, over all its runs, in order.
    std::vector<orchestrator::DedicatedServerLifecycle> StatesOf(const std::string& serverId) const
    {
        std::vector<orchestrator::DedicatedServerLifecycle> states;
        for (const RecordedCall& call : orchestrator.Calls(kLifecycle))
        {
            // One lifecycle call is a stream with many snapshots, so every request in it is read.
            // A call that recorded none adds nothing, and snapshots of other servers on the same
            // orchestrator are passed over by id.
            for (std::size_t i = 0; i < call.RequestCount(); ++i)
            {
                const auto snapshot = call.Request<orchestrator::ReportDedicatedServerLifecycleRequest>(i);
                if (snapshot.serverid() == serverId)
                {
                    states.push_back(snapshot.lifecycle());
                }
            }
        }
        return states;
    }
    // A report names its server in the room id. Each matching call adds one element, so a server
    // that reports twice shows up as a size of 2.
    std::vector<orchestrator::ReportMatchResultRequest> ReportsOf(const std::string& serverId) const
    {
        std::vector<orchestrator::ReportMatchResultRequest> reports;
        for (const RecordedCall& call : orchestrator.Calls(kReport))
        {
            const auto report = call.Request<orchestrator::ReportMatchResultRequest>();
            if (report.roomid() == serverId)
            {
                reports.push_back(report);
            }
        }
        return reports;
    }

    ScriptedServer orchestrator;
    // Keyed by server id; filled by the test before it starts the servers.
    std::map<std::string, Reservation> reservations;
    // Whether a server is reserved only once its Ready has been written (set before the servers start).
    std::atomic<bool> reserveOnceReady{true};
    // Null until SetUp has run, so the address and client helpers above may not be used earlier.
    std::unique_ptr<SessionDirectoryServer> _directory;
};

TEST_F(OrchestratedRace, TwoServersEachRaceTheClientsReservedForThemAndReportTheirLifecycleAndResultOnce)
{
    reservations["srv-a"] = {"first-steps", {"alice-a", "bob-b"}};
    reservations["srv-b"] = {"first-steps", {"carol-c", "dave-d"}};
    // The fixture's own port goes to srv-a; the second server needs another, and 0 means none was
    // found.
    const std::uint16_t secondPort = FreeUdpPort();
    ASSERT_NE(secondPort, 0);
    Program& a = OrchestratedServer("srv-a", _port);
    Program& b = OrchestratedServer("srv-b", secondPort);
    // Both entries must be there before the address is read below, since an optional without a
    // value may not be dereferenced.
    ASSERT_TRUE(Until(
        [&]
        {
            return DirectoryClient().Find("srv-a").Address.has_value() &&
                   DirectoryClient().Find("srv-b").Address.has_value();
        }))
        << a.Shown() << b.Shown();
    EXPECT_EQ(*DirectoryClient().Find("srv-b").Address, (NetAddress{"127.0.0.1", secondPort}));
    // The players come once the orchestrator has reserved their server (after its Ready).
    ASSERT_TRUE(Until(
        [&]
        {
            return a.Out().find("Reserved for level first-steps") != std::string::npos &&
                   b.Out().find("Reserved for level first-steps") != std::string::npos;
        }))
        << a.Shown() << b.Shown();

    // Sent in before the reserved players and waited for, so that it meets a server still open for
    // joins and not one whose match has ended.
    Program& mallory = ClientByName("srv-a", "mallory-m");
    ASSERT_TRUE(Until([&] { return !mallory.Running(); })) << mallory.Shown();
    EXPECT_NE(mallory.Process().ExitCode(), 0) << "an unreserved uid is turned away\n" << mallory.Shown();

    // The order matters below: index 0 is a client of srv-a and index 2 a client of srv-b, each
    // compared with its own server's result.
    std::vector<Program*> clients = {&ClientByName("srv-a", "alice-a"), &ClientByName("srv-a", "bob-b"),
                                     &ClientByName("srv-b", "carol-c"), &ClientByName("srv-b", "dave-d")};
    ASSERT_TRUE(AllEnd()) << a.Shown() << b.Shown();
    EXPECT_EQ(a.Process().ExitCode(), 0) << a.Shown();
    EXPECT_EQ(b.Process().ExitCode(), 0) << b.Shown();
    for (Program* client : clients)
    {
        EXPECT_EQ(client->Process().ExitCode(), 0) << client->Shown();
    }
    EXPECT_EQ(ResultText(clients[0]->Out()), ResultText(a.Out()));
    EXPECT_EQ(ResultText(clients[2]->Out()), ResultText(b.Out()));

    for (const auto& [serverId, reservation] : reservations)
    {
        SCOPED_TRACE(serverId);
        // The whole list is compared, so a repeated, missing or misplaced state fails as well as a
        // wrong one.
        EXPECT_EQ(StatesOf(serverId),
                  (std::vector<orchestrator::DedicatedServerLifecycle>{
                      orchestrator::READY, orchestrator::ACTIVE, orchestrator::TERMINATED}));
        const std::vector<orchestrator::ReportMatchResultRequest> reports = ReportsOf(serverId);
        ASSERT_EQ(reports.size(), 1u) << "one final report";
        EXPECT_FALSE(reports[0].mmrdryrun());
        // Checked in both directions: every reserved player is rewarded, and whoever is rewarded
        // is either reserved for this server or a bot. A player of the other server in the list
        // would fail the second check.
        std::vector<std::string> rewarded(reports[0].uidstoreward().begin(), reports[0].uidstoreward().end());
        for (const std::string& uid : reservation.uids)
        {
            EXPECT_NE(std::find(rewarded.begin(), rewarded.end(), uid), rewarded.end()) << uid;
        }
        for (const std::string& uid : rewarded)
        {
            // Searching backwards from position 0 can match only at the start, so bot-1 passes and
            // robot-1 does not.
            EXPECT_TRUE(uid.rfind("bot-", 0) == 0 ||
                        std::find(reservation.uids.begin(), reservation.uids.end(), uid) !=
                            reservation.uids.end())
                << uid;
        }
        // The directory entry goes with its server.
        EXPECT_TRUE(DirectoryClient().Find(serverId).Is(SessionDirectory::Outcome::NotFound));
    }
    for (const RecordedCall& call : orchestrator.Calls(kStandby))
    {
        EXPECT_FALSE(call.Request<orchestrator::StandbyRequest>().serverid().empty());
    }
}

struct FailingReservationCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters and
    // digits.
    std::string name;
    bool lifecycleWritesFail;
};

// GoogleTest finds this by argument lookup and prints the case by name instead of as raw bytes.
void PrintTo(const FailingReservationCase& c, std::ostream* out)
{
    *out << c.name;
}

class OrchestratedFailure : public OrchestratedRace,
                            public ::testing::WithParamInterface<FailingReservationCase>
{
};

TEST_P(OrchestratedFailure,
       AReservationOfALevelThatIsNotThereReportsFailedAndQuitsWithStatusOneWithinItsBound)
{
    const FailingReservationCase& c = GetParam();
    if (c.lifecycleWritesFail)
    {
        // Its Ready never gets through: it is reserved all the same.
        reserveOnceReady = false;
        // Replaces the answer set in SetUp. The call is cancelled before any request is read, and
        // since READY then never gets on record, the reservation must not wait for it.
        orchestrator.SetDefault(kLifecycle, CallScript::Handle(
                                                [](ScriptedCall& call)
                                                {
                                                    call.Cancel();
                                                    return grpc::Status::CANCELLED;
                                                }));
    }
    reservations["srv-x"] = {"no-such-level", {"alice-a"}};
    Program& server = OrchestratedServer("srv-x", _port);
    ASSERT_TRUE(Until([&] { return !server.Running(); })) << server.Shown();
    EXPECT_EQ(server.Process().ExitCode(), 1) << server.Shown();
    const std::vector<orchestrator::DedicatedServerLifecycle> states = StatesOf("srv-x");
    if (c.lifecycleWritesFail)
    {
        // No state can be asserted here, so the server's own error line is what shows that it gave
        // up on reporting.
        EXPECT_TRUE(states.empty());
        EXPECT_NE(server.Err().find("quitting without it"), std::string::npos) << server.Shown();
    }
    else
    {
        // Asserted rather than expected, because back() on an empty vector is undefined. Only the
        // last state counts: READY comes before it, as the reservation waits for that.
        ASSERT_FALSE(states.empty()) << server.Shown();
        EXPECT_EQ(states.back(), orchestrator::FAILED);
    }
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, OrchestratedFailure,
                         ::testing::Values(FailingReservationCase{"Reported", false},
                                           FailingReservationCase{"EveryWriteFailing", true}),
                         [](const ::testing::TestParamInfo<FailingReservationCase>& info)
                         { return info.param.name; });

struct RefusedOptionsCase
{
    std::vector<std::string> arguments;
    // The option the error line must begin with, right after the program's name.
    const char* option;
};

TEST_F(OrchestratedRace, AServerWithoutItsIdOrWithAStandaloneMixIsRefusedNamingTheOption)
{
    // The first two lack an id, and a session name does not stand in for one. The third mixes a
    // standalone player list with an orchestrator, and the fourth gives a session that differs
    // from the server id.
    const std::vector<RefusedOptionsCase> cases = {
        {{}, "-server-id"},
        {{"-session", "room"}, "-server-id"},
        {{"-players", "alice", "-orchestrator-address", "http://127.0.0.1:1"}, "-orchestrator-address"},
        {{"-server-id", "srv-a", "-session", "other"}, "-session"},
    };
    // Two cases share an option, so the index and not the option keeps the program names apart,
    // from refused-0 to refused-3.
    int index = 0;
    for (const RefusedOptionsCase& c : cases)
    {
        SCOPED_TRACE(c.option);
        Program& server = Start("refused-" + std::to_string(index++), VANTREL_SERVER_PROGRAM, c.arguments);
        ASSERT_TRUE(Until([&] { return !server.Running(); })) << server.Shown();
        // Refused options end with status 2, apart from the 1 of a reservation that fails.
        EXPECT_EQ(server.Process().ExitCode(), 2) << server.Shown();
        EXPECT_NE(server.Err().find("vantrel-server: " + std::string(c.option)), std::string::npos)
            << server.Shown();
    }
    EXPECT_TRUE(orchestrator.Calls().empty());
}

} // namespace
} // namespace Vantrel::Testing::Net
