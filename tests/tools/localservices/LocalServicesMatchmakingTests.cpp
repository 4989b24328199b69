/*
 * Runs matchmaking streams against the local services from client threads, while the test's own
 * thread plays the match server. A recording launcher keeps each allocation, and the test answers
 * it by calling Standby with the allocation's session, which the clients then receive as their
 * room id. The usual order is to enable matchmaking, sign the players in, start the clients, wait
 * for the launch, stand by, join the threads and then check. An outcome's answers and status
 * belong to the client thread until that join; its counter alone may be read earlier.
 */
#include "definition/group.grpc.pb.h"
#include "definition/matchmake.grpc.pb.h"
#include "definition/orchestrator.grpc.pb.h"
#include "tests/support/localservices/LocalServicesHarness.h"
#include "tests/support/process/WaitFor.h"
#include "tools/localservices/IMatchServerLauncher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Vantrel::Testing::LocalServices
{
namespace
{

using Vantrel::LocalServices::MatchAllocation;

// The services' threads answer the streams: every wait on them ends by this bound.
constexpr double kMatchmakingSeconds = 30.0;
// A stream that a fault leaves waiting ends by this deadline, so the test fails rather than hangs.
constexpr auto kStreamDeadline = std::chrono::seconds(60);

// Keeps what the services asked for instead of starting servers.
class RecordingLauncher final : public Vantrel::LocalServices::IMatchServerLauncher
{
public:
    // Comes in on the services' threads while the test's thread polls the list, hence the lock
    // here and in the readers.
    void Launch(const MatchAllocation& allocation) override
    {
        std::lock_guard lock(_mutex);
        _launched.push_back(allocation);
    }
    void End(const std::string& session) override
    {
        std::lock_guard lock(_mutex);
        _ended.push_back(session);
    }
    // Returns a copy made under the lock, so a caller can look through it while the services go on
    // adding. Entries stay in launch order, so index 1 is the second match of a test.
    std::vector<MatchAllocation> Launched() const
    {
        std::lock_guard lock(_mutex);
        return _launched;
    }
    std::vector<std::string> Ended() const
    {
        std::lock_guard lock(_mutex);
        return _ended;
    }

private:
    // Mutable because the const readers have to lock it too.
    mutable std::mutex _mutex;
    std::vector<MatchAllocation> _launched;
    std::vector<std::string> _ended;
};

// What one client's matchmaking stream saw.
struct MatchmakingOutcome
{
    // Filled by the client's thread without a lock, like the status below: read both only after
    // that thread is joined.
    std::vector<frontend::MatchmakeResponse> answers;
    grpc::Status status;
    // How many answers have arrived, for the test's thread while the call's own thread still reads.
    std::atomic<int> received{0};
};

// Holds the launcher, the services and three guest ids. Matchmaking starts switched off, so a test
// calls Enable before it opens a stream.
class LocalServicesMatchmaking : public ::testing::Test
{
protected:
    // The two waits shape each test. After botWait, seats still free go to bots; startWait is how
    // long a launched server has to call Standby before its match fails. Tests make a wait short
    // to see it run out, and long to show that something else caused the result.
    void Enable(int seats, std::chrono::milliseconds botWait, std::chrono::milliseconds startWait)
    {
        Vantrel::LocalServices::MatchmakingQueue::Options options;
        options.seats = seats;
        options.botWait = botWait;
        options.startWait = startWait;
        _services.Server().EnableMatchmaking(options, _launcher);
    }

    // Runs a client's side of the stream as the game does: one request, half-closed after the first room
    // answer, read to the end.
    std::thread Matchmake(const std::vector<std::string>& userIds, MatchmakingOutcome& outcome)
    {
        // The ids are captured by value because the thread may outlive the caller's temporary
        // list. The outcome is captured by reference, so it must live until the thread is joined.
        return std::thread(
            [this, userIds, &outcome]
            {
                auto stub = frontend::Matchmake::NewStub(_services.Channel());
                // The call is made as the first id, so the list must not be empty and a party has
                // to name its leader first.
                auto context = LocalServicesHarness::As(userIds.front());
                context->set_deadline(std::chrono::system_clock::now() + kStreamDeadline);
                auto stream = stub->Matchmake(context.get());
                frontend::MatchmakeRequest request;
                for (const auto& id : userIds)
                {
                    auto& participant = *request.add_participants();
                    participant.set_uid(id + ":device");
                    participant.set_heroid("2");
                }
                stream->Write(request);
                frontend::MatchmakeResponse answer;
                bool halfClosed = false;
                while (stream->Read(&answer))
                {
                    outcome.answers.push_back(answer);
                    // Counted after the answer is stored. The test's thread uses this number to
                    // see that the reserved answer has arrived.
                    ++outcome.received;
                    if (!halfClosed)
                    {
                        // Closes only the sending side; the room answer can still be read after
                        // it. The flag keeps this to one call per stream.
                        stream->WritesDone();
                        halfClosed = true;
                    }
                }
                // Read has returned false by now, so Finish gives the status with which the
                // services, or the deadline, ended the stream.
                outcome.status = stream->Finish();
            });
    }

    // A party member's wait for its leader's match, as the game holds it: half-closed after the first
    // answer, read to the end.
    std::thread WaitForParty(const std::string& userId, MatchmakingOutcome& outcome)
    {
        // Same capture rule as in Matchmake: the id is copied, and the outcome has to outlive the
        // thread.
        return std::thread(
            [this, userId, &outcome]
            {
                auto stub = frontend::Group::NewStub(_services.Channel());
                auto context = LocalServicesHarness::As(userId);
                context->set_deadline(std::chrono::system_clock::now() + kStreamDeadline);
                auto stream = stub->WaitForGroupMatchmake(context.get());
                // The request is empty: the member is known from the call's context, not from the
                // message.
                stream->Write(frontend::WaitForGroupMatchmakeRequest());
                frontend::WaitForGroupMatchmakeResponse answer;
                bool halfClosed = false;
                while (stream->Read(&answer))
                {
                    // Unwraps the matchmaking answer inside the group answer, so leader and member
                    // outcomes can be checked by the same loop.
                    outcome.answers.push_back(answer.response());
                    ++outcome.received;
                    if (!halfClosed)
                    {
                        stream->WritesDone();
                        halfClosed = true;
                    }
                }
                outcome.status = stream->Finish();
            });
    }

    // Counts launches since the test began, not since the last call: a test waiting for its second
    // match passes 2. The result is false when the bound runs out first.
    bool WaitForLaunches(std::size_t count)
    {
        return WaitFor([&] { return _launcher.Launched().size() >= count; }, kMatchmakingSeconds);
    }

    // Plays the match server's call, so the context carries no player's identity. The server id to
    // pass is the session of a recorded allocation.
    grpc::Status Standby(const std::string& serverId, orchestrator::StandbyResponse& answer)
    {
        auto stub = orchestrator::Orchestrator::NewStub(_services.Channel());
        grpc::ClientContext context;
        orchestrator::StandbyRequest request;
        request.set_serverid(serverId);
        return stub->Standby(&context, request, &answer);
    }

    // Declared before the services, which report to it from their threads: members are destroyed
    // in reverse order, so it outlives them.
    RecordingLauncher _launcher;
    LocalServicesHarness _services;
    const std::string _leader = GuestUserId(101);
    const std::string _member = GuestUserId(102);
    const std::string _solo = GuestUserId(103);
};

TEST_F(LocalServicesMatchmaking, APartyAndASoloPlayerAreMatchedTheServerStandsByAndTheyGetTheRoom)
{
    // Three players for four seats: after 300 ms without a fourth, 4 - 3 = 1 seat goes to a bot.
    // The long start wait leaves time to see both reserved answers before the server stands by.
    Enable(4, std::chrono::milliseconds(300), std::chrono::seconds(60));
    for (const auto& id : {_leader, _member, _solo})
    {
        _services.SignIn(id);
    }
    MatchmakingOutcome party;
    MatchmakingOutcome solo;
    auto partyClient = Matchmake({_leader, _member}, party);
    auto soloClient = Matchmake({_solo}, solo);
    // The server stands by only once both clients hold their reserved answer, so that answer comes first.
    const bool launched =
        WaitForLaunches(1) &&
        WaitFor([&] { return party.received > 0 && solo.received > 0; }, kMatchmakingSeconds);
    // Without a launch there is no session to stand by under. The clients then end by their own
    // deadline, and the failure is raised after the joins.
    if (launched)
    {
        const auto allocation = _launcher.Launched().front();
        EXPECT_EQ(allocation.players.size(), 3u);
        EXPECT_EQ(allocation.bots, 1);
        orchestrator::StandbyResponse standby;
        // No ASSERT before the clients are joined: their threads must end first.
        EXPECT_TRUE(Standby(allocation.session, standby).ok());
        EXPECT_EQ(standby.serverid(), allocation.session);
        EXPECT_EQ(standby.mapname(), "first-steps");
        EXPECT_EQ(standby.lifecycle(), orchestrator::RESERVED);
        EXPECT_EQ(standby.players_size(), 3);
        for (const auto& player : standby.players())
        {
            EXPECT_EQ(player.selectedhero().heroid(), "2") << player.userid();
            // The clients sent a hero but no deck, so the six items were added by the services.
            EXPECT_EQ(player.deckitems_size(), 6) << player.userid();
        }
    }
    // Joined before any ASSERT can leave the test, because destroying a thread that is still
    // joinable terminates the whole process.
    partyClient.join();
    soloClient.join();
    ASSERT_TRUE(launched);
    for (const auto* outcome : {&party, &solo})
    {
        EXPECT_TRUE(outcome->status.ok()) << outcome->status.error_message();
        ASSERT_FALSE(outcome->answers.empty());
        // Reserved first (no room), then the room: the session the server stands by under.
        EXPECT_TRUE(outcome->answers.front().roomid().empty());
        EXPECT_EQ(outcome->answers.back().roomid(), _launcher.Launched().front().session);
        EXPECT_EQ(outcome->answers.back().mapname(), "first-steps");
    }
    // One launch shows that the party and the solo player share a match instead of getting a
    // server each.
    EXPECT_EQ(_launcher.Launched().size(), 1u);
}

TEST_F(LocalServicesMatchmaking, AMatchWhoseServerNeverCallsInFailsItsPlayersAndEndsTheServer)
{
    // The free seat goes to a bot after 50 ms, and the match then waits 300 ms for a Standby that
    // the test does not send.
    Enable(2, std::chrono::milliseconds(50), std::chrono::milliseconds(300));
    _services.SignIn(_solo);
    MatchmakingOutcome outcome;
    auto client = Matchmake({_solo}, outcome);
    client.join();
    EXPECT_EQ(outcome.status.error_code(), grpc::StatusCode::UNAVAILABLE);
    // Just the reserved answer, with an empty room id: the stream ends without naming a room.
    ASSERT_EQ(outcome.answers.size(), 1u);
    EXPECT_TRUE(outcome.answers[0].roomid().empty());
    ASSERT_EQ(_launcher.Launched().size(), 1u);
    // Checked without a wait, so the services must have ended the server by the time the player's
    // stream is finished. The full comparison also rules out a second End.
    EXPECT_EQ(_launcher.Ended(), (std::vector<std::string>{_launcher.Launched()[0].session}));
    orchestrator::StandbyResponse standby;
    // A server that calls in too late finds its match gone.
    EXPECT_EQ(Standby(_launcher.Launched()[0].session, standby).error_code(), grpc::StatusCode::NOT_FOUND);
}

TEST_F(LocalServicesMatchmaking, ARequestForSomeoneElseOrAStrangerIsRefused)
{
    Enable(4, std::chrono::seconds(5), std::chrono::seconds(60));
    _services.SignIn(_leader);
    MatchmakingOutcome forSomeoneElse;
    // A party naming a player who has never signed in.
    auto client = Matchmake({_leader, GuestUserId(199)}, forSomeoneElse);
    client.join();
    EXPECT_EQ(forSomeoneElse.status.error_code(), grpc::StatusCode::INVALID_ARGUMENT);
    // The refusal covers the whole party: the signed-in leader is not matched alone.
    EXPECT_TRUE(_launcher.Launched().empty());
}

TEST_F(LocalServicesMatchmaking, APartyMemberWaitingForItsLeaderGetsTheSameRoom)
{
    // Two players fill both seats. The 60 s bot wait is longer than the 30 s allowed for the
    // launch, so a launch seen here comes from the full match and not from the bot timer.
    Enable(2, std::chrono::seconds(60), std::chrono::seconds(60));
    _services.SignIn(_leader);
    _services.SignIn(_member);
    MatchmakingOutcome member;
    auto memberClient = WaitForParty(_member, member);
    // The member's wait and the leader's request race: the member gets the match whichever comes first.
    MatchmakingOutcome leader;
    auto leaderClient = Matchmake({_leader, _member}, leader);
    const bool launched = WaitForLaunches(1);
    // The match starts once the member's wait has seen it reserved: a wait that only arrives after the
    // start would take it for a match the member already races in (the next case), and a loaded machine
    // may hold the member's call back that long.
    const auto reservedBy = std::chrono::steady_clock::now() + kStreamDeadline / 2;
    // Gives up after 30 s, half the stream deadline, so that Standby can still go out while the
    // streams are open. Running out is not a failure here; the room checks after the joins decide.
    while (launched && member.received.load() == 0 && std::chrono::steady_clock::now() < reservedBy)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (launched)
    {
        orchestrator::StandbyResponse standby;
        EXPECT_TRUE(Standby(_launcher.Launched().front().session, standby).ok());
    }
    leaderClient.join();
    memberClient.join();
    ASSERT_TRUE(launched);
    const auto session = _launcher.Launched().front().session;
    EXPECT_EQ(_launcher.Launched().front().bots, 0);
    for (const auto* outcome : {&leader, &member})
    {
        EXPECT_TRUE(outcome->status.ok()) << outcome->status.error_message();
        ASSERT_FALSE(outcome->answers.empty());
        EXPECT_EQ(outcome->answers.back().roomid(), session);
    }
}

TEST_F(LocalServicesMatchmaking, ANewGroupWaitIsNotAnsweredWithTheMatchThePlayerIsRacingIn)
{
    // As in the case before, both seats are filled by the party, so no bot wait delays either
    // match.
    Enable(2, std::chrono::seconds(60), std::chrono::seconds(60));
    _services.SignIn(_leader);
    _services.SignIn(_member);
    // The first match: formed, stood by, entered.
    MatchmakingOutcome first;
    auto firstClient = Matchmake({_leader, _member}, first);
    const bool launched = WaitForLaunches(1);
    orchestrator::StandbyResponse standby;
    if (launched)
    {
        EXPECT_TRUE(Standby(_launcher.Launched()[0].session, standby).ok());
    }
    // The leader's stream has run to its end here, so the first match has been handed out before
    // the member starts a new wait.
    firstClient.join();
    ASSERT_TRUE(launched);
    ASSERT_TRUE(first.status.ok()) << first.status.error_message();

    // Back in the party, the member waits again while the first match still runs: only the next one is its.
    MatchmakingOutcome member;
    auto memberClient = WaitForParty(_member, member);
    MatchmakingOutcome second;
    auto secondClient = Matchmake({_leader, _member}, second);
    // The launcher still holds the first allocation, so the second match is the one that brings
    // the count to 2.
    const bool relaunched = WaitForLaunches(2);
    if (relaunched)
    {
        EXPECT_TRUE(Standby(_launcher.Launched()[1].session, standby).ok());
    }
    secondClient.join();
    memberClient.join();
    ASSERT_TRUE(relaunched);
    ASSERT_FALSE(member.answers.empty());
    // Looks at each answer, not just the last: a first answer naming the old session would already
    // send the member to the wrong race. A reserved answer passes, its room id being empty.
    for (const auto& answer : member.answers)
    {
        EXPECT_NE(answer.roomid(), _launcher.Launched()[0].session);
    }
    EXPECT_EQ(member.answers.back().roomid(), _launcher.Launched()[1].session);
}

TEST_F(LocalServicesMatchmaking, ATimeAttackGetsAServerOfItsOwnOnItsLevelAtOnce)
{
    // Four seats and a 60 s bot wait would hold back a normal match with one player. A launch
    // within the 30 s bound shows that a time attack waits for neither players nor bots.
    Enable(4, std::chrono::seconds(60), std::chrono::seconds(60));
    _services.SignIn(_solo);
    MatchmakingOutcome outcome;
    // Has its own thread body because the call and its request differ from Matchmake. It does not
    // count received answers, so the outcome is read after the join alone.
    auto client = std::thread(
        [this, &outcome]
        {
            auto stub = frontend::Matchmake::NewStub(_services.Channel());
            auto context = LocalServicesHarness::As(_solo);
            context->set_deadline(std::chrono::system_clock::now() + kStreamDeadline);
            auto stream = stub->TimeAttack(context.get());
            frontend::TimeAttackRequest request;
            request.set_mode(commons::TIMEATTACK);
            request.set_uid(_solo + ":device");
            request.set_mapcreatorid("local-friend-bo");
            request.set_mapname("Sprint");
            request.set_heroid("1");
            stream->Write(request);
            frontend::MatchmakeResponse answer;
            bool halfClosed = false;
            while (stream->Read(&answer))
            {
                outcome.answers.push_back(answer);
                if (!halfClosed)
                {
                    stream->WritesDone();
                    halfClosed = true;
                }
            }
            outcome.status = stream->Finish();
        });
    const bool launched = WaitForLaunches(1);
    orchestrator::StandbyResponse standby;
    if (launched)
    {
        // The answer is kept for the checks below: it is where the server learns the mode and
        // level it has to run.
        EXPECT_TRUE(Standby(_launcher.Launched()[0].session, standby).ok());
    }
    client.join();
    ASSERT_TRUE(launched);
    const auto allocation = _launcher.Launched()[0];
    EXPECT_EQ(allocation.mapName, "Sprint");
    EXPECT_EQ(allocation.mapCreatorId, "local-friend-bo");
    // The three free seats stay empty rather than going to bots.
    EXPECT_EQ(allocation.bots, 0);
    EXPECT_EQ(standby.matchmode(), commons::TIMEATTACK);
    EXPECT_EQ(standby.mapname(), "Sprint");
    EXPECT_TRUE(outcome.status.ok()) << outcome.status.error_message();
    ASSERT_FALSE(outcome.answers.empty());
    EXPECT_EQ(outcome.answers.back().roomid(), allocation.session);
    EXPECT_EQ(outcome.answers.back().mode(), commons::TIMEATTACK);
}

// Stands outside the fixture and builds services on which matchmaking is not enabled.
TEST(LocalServicesMatchmakingOff, AStreamIsRefusedWhenMatchmakingIsOff)
{
    LocalServicesHarness services;
    const auto player = GuestUserId(104);
    services.SignIn(player);
    auto stub = frontend::Matchmake::NewStub(services.Channel());
    auto context = LocalServicesHarness::As(player);
    auto stream = stub->Matchmake(context.get());
    frontend::MatchmakeRequest request;
    request.add_participants()->set_uid(player + ":device");
    // The result is left unchecked, since the refusal may close the stream before the request is
    // written. The status from Finish is what counts.
    stream->Write(request);
    stream->WritesDone();
    EXPECT_EQ(stream->Finish().error_code(), grpc::StatusCode::FAILED_PRECONDITION);
}

} // namespace
} // namespace Vantrel::Testing::LocalServices
