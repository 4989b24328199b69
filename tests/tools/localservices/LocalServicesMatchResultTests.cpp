/*
 * Reports finished races to the local orchestrator over gRPC and checks the pay twice: in the
 * answer's result entries and in the account, read back by signing the player in again. Accounts
 * here start with 3000 gold, so a first place shows as 3300 and an unpaid player stays at 3000.
 * The fixture gives its tests fresh services and one stub; the restart test builds its own
 * services twice on one state file. Players must sign in before the report, which creates the
 * accounts that the pay goes to.
 */
#include "definition/orchestrator.grpc.pb.h"
#include "tests/support/localservices/LocalServicesHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace Vantrel::Testing::LocalServices
{
namespace
{

namespace fs = std::filesystem;

// A report of room `room`: the players in finishing order, "bot-..." uids without accounts among them.
orchestrator::ReportMatchResultRequest
MatchReportOf(const std::string& room, const std::vector<std::pair<std::string, bool>>& finishers)
{
    orchestrator::ReportMatchResultRequest report;
    report.set_roomid(room);
    report.set_gamemode("Main");
    for (const auto& [uid, dnf] : finishers)
    {
        auto& participant = *report.add_orderedparticipants();
        participant.set_uid(uid);
        participant.set_dnf(dnf);
    }
    return report;
}

class LocalServicesMatchResults : public ::testing::Test
{
protected:
    // Makes a new context for each call, because gRPC does not allow a client context to serve a
    // second one. The status is returned rather than checked, so the tests can also expect a
    // refusal.
    grpc::Status Report(const orchestrator::ReportMatchResultRequest& report,
                        orchestrator::ReportMatchResultResponse& answer)
    {
        grpc::ClientContext context;
        return _orchestrator->ReportMatchResult(&context, report, &answer);
    }

    // Must stay above the stub: members are initialised in declaration order, and the stub's
    // initialiser takes its channel from the services.
    LocalServicesHarness _services;
    std::unique_ptr<orchestrator::Orchestrator::Stub> _orchestrator =
        orchestrator::Orchestrator::NewStub(_services.Channel());
    const std::string _winner = GuestUserId(61);
    const std::string _loser = GuestUserId(62);
};

TEST_F(LocalServicesMatchResults, EachPlayerIsPaidByPlaceAndARoomReportedTwicePaysOnce)
{
    _services.SignIn(_winner);
    _services.SignIn(_loser);
    // The reported uids carry a device suffix that the signed-in ids lack, so the services have to
    // find the account behind "id:device-a".
    const auto report = MatchReportOf(
        "room-1", {{_winner + ":device-a", false}, {"bot-1", false}, {_loser + ":device-b", false}});
    orchestrator::ReportMatchResultResponse first;
    ASSERT_TRUE(Report(report, first).ok());
    // Three finishers give two entries: the bot gets none, yet it still holds second place, so
    // entry 1 belongs to the player who came third.
    ASSERT_EQ(first.resultentries_size(), 2);
    EXPECT_EQ(first.resultentries(0).uid(), _winner + ":device-a");
    EXPECT_EQ(first.resultentries(0).gold(), 300);
    EXPECT_FLOAT_EQ(first.resultentries(0).mmr(), 30.0F);
    EXPECT_EQ(first.resultentries(1).gold(), 150);       // third place: the bot was second
    EXPECT_FLOAT_EQ(first.resultentries(1).mmr(), 0.0F); // -5 from 0 stays at 0

    orchestrator::ReportMatchResultResponse second;
    ASSERT_TRUE(Report(report, second).ok());
    // The repeated report is answered as the first was, byte for byte, so a caller that retries
    // sees the same result and no error.
    EXPECT_EQ(second.SerializeAsString(), first.SerializeAsString());
    // Signing in again reads the account as it now stands. One payment gives 3000 + 300 = 3300; a
    // second one would have made it 3600.
    const auto winner = _services.SignIn(_winner);
    EXPECT_EQ(winner.userdata().gold(), 3300);
    EXPECT_EQ(winner.userdata().accountexp(), 50);
    EXPECT_FLOAT_EQ(winner.userdata().mmr(), 30.0F);
    EXPECT_FLOAT_EQ(winner.userdata().topmmr(), 30.0F);
    EXPECT_EQ(_services.SignIn(_loser).userdata().gold(), 3150);
}

TEST_F(LocalServicesMatchResults, ARunnerThatDidNotFinishIsPaidAsLast)
{
    _services.SignIn(_winner);
    orchestrator::ReportMatchResultResponse answer;
    // The winner stands first in the list but is marked as not finished. It gets 100 gold, not the
    // 300 that a finished first place earns in the other tests.
    const auto status = Report(MatchReportOf("room-2", {{_winner, true}, {"bot-1", false}}), answer);
    ASSERT_TRUE(status.ok()) << status.error_code() << " " << status.error_message();
    ASSERT_EQ(answer.resultentries_size(), 1);
    EXPECT_EQ(answer.resultentries(0).gold(), 100);
}

TEST_F(LocalServicesMatchResults, ADryRunLeavesTheMmrAndOnlyTheNamedPlayersArePaid)
{
    _services.SignIn(_winner);
    _services.SignIn(_loser);
    auto report = MatchReportOf("room-3", {{_winner, false}, {_loser, false}});
    report.set_mmrdryrun(true);
    // Named with a device suffix, although the report lists the same player without one. The two
    // must still match, and the answer then uses the uid as the report wrote it.
    report.add_uidstoreward(_loser + ":device-b");
    orchestrator::ReportMatchResultResponse answer;
    ASSERT_TRUE(Report(report, answer).ok());
    ASSERT_EQ(answer.resultentries_size(), 1);
    EXPECT_EQ(answer.resultentries(0).uid(), _loser);
    EXPECT_FLOAT_EQ(answer.resultentries(0).mmr(), 0.0F);
    // Second place of two earns 200, so 3000 becomes 3200: the dry run holds back the rating, not
    // the gold. The first-placed player is not named and keeps 3000.
    EXPECT_EQ(_services.SignIn(_loser).userdata().gold(), 3200);
    EXPECT_EQ(_services.SignIn(_winner).userdata().gold(), 3000);
}

TEST_F(LocalServicesMatchResults, AReportWithoutARoomIsRefused)
{
    _services.SignIn(_winner);
    orchestrator::ReportMatchResultResponse answer;
    EXPECT_EQ(Report(MatchReportOf("", {{_winner, false}}), answer).error_code(),
              grpc::StatusCode::INVALID_ARGUMENT);
    // The refusal has to come before any payment, so the account still holds its first 3000 gold.
    EXPECT_EQ(_services.SignIn(_winner).userdata().gold(), 3000);
}

TEST(LocalServicesMatchResultState, ARoomPaidBeforeARestartIsNotPaidAgain)
{
    // The process id in the name keeps test processes that run side by side out of each other's
    // state.
    const auto folder = fs::temp_directory_path() / ("vantrel-localmatch-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, since a room already stored
    // as paid would spoil the first run.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto player = GuestUserId(63);
    const auto report = MatchReportOf("room-4", {{player, false}});
    // Each pass builds services on the same state file and destroys them at the end of the body,
    // so the second pass is the restart.
    for (int run = 0; run < 2; ++run)
    {
        LocalServicesHarness services(folder / "state.json");
        services.SignIn(player);
        auto stub = orchestrator::Orchestrator::NewStub(services.Channel());
        grpc::ClientContext context;
        orchestrator::ReportMatchResultResponse answer;
        ASSERT_TRUE(stub->ReportMatchResult(&context, report, &answer).ok());
        // The second run's answer still names the 300 gold, while the account below stays at 3300
        // rather than rising to 3600.
        EXPECT_EQ(answer.resultentries(0).gold(), 300);
        EXPECT_EQ(services.SignIn(player).userdata().gold(), 3300) << "run " << run;
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace Vantrel::Testing::LocalServices
