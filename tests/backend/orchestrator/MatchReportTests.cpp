/*
 * Checks the match result a dedicated server reports to the orchestrator: who is listed, in which
 * order, with which values, and what a retry sends. A standby response handled before the match
 * starts gives the orchestrator client its room and the reserved uids, and these later decide who
 * may be reported or rewarded. Reports start either by a direct call of ReportResultInTask or by a
 * race result event, and a scripted orchestrator records them. Its answers arrive on gRPC's
 * threads in real time, so the tests step frames against the clock.
 */
#include "backend/grpc/UnaryCall.h"
#include "backend/orchestrator/OrchestratorServiceClient.h"
#include "match/core/modes/InGameRaceResultSyncEvent.h"
#include "modes/records/GamePlayDataManager.h"
#include "platform/content/ContentCatalog.h"
#include "tests/backend/orchestrator/OrchestratorFixture.h"
#include "tests/support/backend/HexBytes.h"
#include "tests/support/backend/TestCertificate.h"
#include "tests/support/match/MatchFixture.h"

#include <fstream>
#include <set>
#include <thread>

namespace Vantrel::Engine::Testing
{
namespace
{

// This key ties the catalog entry to the configuration's certificate; with two different keys the
// client could not find the file.
constexpr const char* kReportCertKey = "Assets/Cert/test/orchestrator.txt";

// The match fixture's dedicated server with two clients and a bot, its orchestrator client reserved for the
// two clients by a scripted orchestrator on 127.0.0.1, every player loaded: the clients under their reserved
// uids, the bot under "bot-3".
class MatchReportTest : public MatchFixture
{
protected:
    // Puts the certificate asset and the configuration in place before the client component is
    // created, so that the client finds both from its first frame.
    void SetUp() override
    {
        MatchFixture::SetUp();
        // The reports belong to a dedicated server. In a process that isn't headless the setup
        // stops here.
        ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
        // The orchestrator's certificate, as a content asset the call loads.
        const std::string runtime = _content->System().RuntimePath();
        std::filesystem::create_directories(runtime + "/cert");
        std::ofstream(runtime + "/cert/orchestrator.txt") << _certificate.CertificatePem();
        // Joined, the text lists one location: the address Assets/Cert/test/orchestrator.txt with
        // the internal id cert/orchestrator.txt, which is the file just written under the runtime
        // path.
        const std::string catalog = std::string(R"({"locations":[{"address":")") + kReportCertKey +
                                    R"(","internalId":"cert/orchestrator.txt"}]})";
        _content->System().AddCatalog(Platform::Content::ContentCatalog::Parse(
            catalog,
            Platform::Content::ContentCatalog::Source::For(runtime + "/orchestrator.json", runtime)));
        _config.address = _orchestrator.Url();
        _config.cert = kReportCertKey;
        // The shared instance points at a member of this fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        IDedicatedServerConfig::SetInstance(&_config);
        _clientObject = &Platform::GameObject::Create("OrchestratorServiceClient");
        client = &_clientObject->AddComponent<OrchestratorServiceClient>();
    }

    void TearDown() override
    {
        // A report the orchestrator has answered goes on on the main thread; a case ends once it has.
        StepInRealTimeUntil([] { return UnaryCall::CallsInFlight() == 0; });
        // The client is destroyed and given frames to end while its orchestrator still runs. The
        // configuration is withdrawn only after that, when no client is left to read it.
        Platform::Object::Destroy(_clientObject);
        Step(3);
        _orchestrator.Shutdown();
        Step(3);
        IDedicatedServerConfig::SetInstance(nullptr);
        MatchFixture::TearDown();
    }

    // Reserves the room for alice and bob, starts the match and brings all three players to the
    // loaded state. The reservation must be handled before StartMatch, because the match takes its
    // room name from it; the assertion on room-7 checks this. The mode played and the mode
    // reserved are given separately, since the report draws on both.
    void StartReservedMatch(Data::ModeType mode, commons::GameMode reservedMode)
    {
        orchestrator::StandbyResponse reservation;
        reservation.set_serverid("room-7");
        reservation.set_matchmakeid("mm-7");
        reservation.set_mapcreatorid("Vantrel");
        reservation.set_mapname("first-steps");
        reservation.set_lifecycle(orchestrator::RESERVED);
        reservation.set_matchmode(reservedMode);
        reservation.add_players()->set_userid("alice:dev-1");
        reservation.add_players()->set_userid("bob:dev-2");
        Platform::Task<void> reserved = client->HandleStandbyResponse(reservation);
        // Nobody awaits this task. Its effect on the room is checked after the match has started.
        reserved.Forget();
        // Two clients and one bot.
        StartMatch(GameMode::Server, 2, 1, mode);
        ASSERT_EQ(Game(*_server).RoomInfo.Get().RoomName.ToString(), "room-7")
            << "the room came from standby";
        // The clients report their uids by RPC, so the server has them only some frames later. The
        // bot has no client to report for it and is set on the server directly, once both clients
        // are counted.
        Game(*_clients[0]).RPC_ReportLoaded("alice:dev-1");
        Game(*_clients[1]).RPC_ReportLoaded("bob:dev-2");
        ASSERT_GE(StepUntil([&] { return Game(*_server).LoadedPlayers().size() == 2; }), 0);
        Game(*_server).SetPlayerLoaded(BotRef(), "bot-3");
    }

    // Index 0 is alice and index 1 is bob, in the order they report as loaded.
    PlayerRef Ref(int client) const { return _clients[static_cast<std::size_t>(client)]->LocalPlayer(); }
    PlayerRef BotRef() const
    {
        // The bot's id is the one after the higher of the two client ids: with clients 1 and 2 it
        // would be 3.
        return PlayerRef::FromPlayerId(std::max(Ref(0).PlayerId(), Ref(1).PlayerId()) + 1);
    }
    IPlayer& PlayerOf(PlayerRef ref)
    {
        IPlayer* player = PlayerManager::Get(ref);
        EXPECT_NE(player, nullptr);
        return *player;
    }

    // Steps frames in real time until the condition holds (the orchestrator answers on gRPC's threads).
    bool StepInRealTimeUntil(const std::function<bool()>& done)
    {
        // The limit is wall-clock time, not a number of frames, because frames here can pass much
        // faster than a network answer comes. The short sleep gives gRPC's threads time to run.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < until)
        {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The condition is asked once more, so one that came true in the last step still counts.
        return done();
    }

    // Gathers the report requests in the order the server recorded the calls. A call whose message
    // hasn't arrived yet is left out, and a failed attempt counts as well as its retry.
    std::vector<orchestrator::ReportMatchResultRequest> Reports() const
    {
        std::vector<orchestrator::ReportMatchResultRequest> reports;
        for (const Vantrel::Testing::RecordedCall& call :
             _orchestrator.Calls(OrchestratorServiceClient::ReportPath))
        {
            if (call.RequestCount() > 0)
            {
                reports.push_back(call.Request<orchestrator::ReportMatchResultRequest>());
            }
        }
        return reports;
    }

    // Keeps the order of the participants, which is their rank.
    static std::vector<std::string> UidsOf(const orchestrator::ReportMatchResultRequest& report)
    {
        std::vector<std::string> uids;
        for (const commons::MatchParticipant& participant : report.orderedparticipants())
        {
            uids.push_back(participant.uid());
        }
        return uids;
    }

    OrchestratorServiceClient* client = nullptr;
    Vantrel::Testing::ScriptedServer _orchestrator;

private:
    const Vantrel::Testing::TestCertificate _certificate = Vantrel::Testing::TestCertificate::Generate();
    OrchestratorConfigDouble _config;
    Platform::GameObject* _clientObject = nullptr;
};

// The table uses two kinds of index. Lives, wins and scores go by player, while order and dnf go
// by rank. In the TimeAttack case dnf is true at rank 2, which is bob, the player with no wins.
struct ReportModeCase
{
    Data::ModeType mode;
    commons::GameMode reservedMode;
    // Per player (alice, bob, the bot): lives, wins, score.
    std::array<int, 3> lives;
    std::array<int, 3> wins;
    std::array<float, 3> scores;
    std::vector<std::string> order;
    std::vector<bool> dnf;
    std::string gameMode;
    std::string matchType;
};

// The inputs are chosen so that one value explains each order. Main ranks by lives: 0, 2, 1 gives
// bob, the bot, alice. TimeAttack ranks by wins: 2, 0, 1 gives alice, the bot, bob, although the
// bot has the highest score. CrownChaser ranks by score: 5, 9, 7 gives bob, the bot, alice.
// FallingSky ranks by lives again: 2, 0, 1 gives alice, the bot, bob.
std::vector<ReportModeCase> ReportModeCases()
{
    return {
        {Data::ModeType::Main,
         commons::MAIN,
         {0, 2, 1},
         {0, 0, 0},
         {0, 0, 0},
         {"bob:dev-2", "bot-3", "alice:dev-1"},
         {false, false, false},
         "Main",
         "Matchmake"},
        {Data::ModeType::TimeAttack,
         commons::TIMEATTACK,
         {1, 1, 1},
         {2, 0, 1},
         {31.5f, 0, 40.25f},
         {"alice:dev-1", "bot-3", "bob:dev-2"},
         {false, false, true},
         "TimeAttack",
         "TimeAttack"},
        {Data::ModeType::CrownChaser,
         commons::GOAL,
         {1, 1, 1},
         {0, 0, 0},
         {5, 9, 7},
         {"bob:dev-2", "bot-3", "alice:dev-1"},
         {false, false, false},
         "CrownChaser",
         "Matchmake"},
        {Data::ModeType::FallingSky,
         commons::DAILY_PUZZLE,
         {2, 0, 1},
         {0, 0, 0},
         {0, 0, 0},
         {"alice:dev-1", "bot-3", "bob:dev-2"},
         {false, false, false},
         "FallingSky",
         "DailyPuzzle"},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReportModeCase. A failing case then shows its mode's name and not a dump of the object.
void PrintTo(const ReportModeCase& c, std::ostream* out)
{
    *out << c.gameMode;
}

// The base fixture is already a GoogleTest test, so only the parameter interface is added.
// TestWithParam would bring in a second test base.
class MatchReportModeTest : public MatchReportTest, public ::testing::WithParamInterface<ReportModeCase>
{
};

TEST_P(MatchReportModeTest, TheReportListsTheLoadedPlayersInTheModesRankOrderWithTheirRecordsBeside)
{
    const ReportModeCase& c = GetParam();
    StartReservedMatch(c.mode, c.reservedMode);
    // The same order as the arrays of the case, so index i means the same player throughout the
    // loop.
    const std::array<PlayerRef, 3> refs = {Ref(0), Ref(1), BotRef()};
    for (std::size_t i = 0; i < refs.size(); ++i)
    {
        IPlayer& player = PlayerOf(refs[i]);
        player.SetLife(static_cast<std::uint8_t>(c.lives[i]));
        player.SetWinCount(static_cast<std::uint8_t>(c.wins[i]));
        player.SetScore(c.scores[i]);
        // Alive times 10, 11, 12 and hero ids 101, 102, 103 differ from player to player, so
        // values put beside the wrong participant are noticed.
        player.SetAliveTime(10.0 + static_cast<double>(i));
        player.SetHeroID(101 + static_cast<std::int32_t>(i));
    }
    MissionRecord record;
    record.MeasureType = Data::MissionMeasureType{};
    record.MeasureValue = 3.0f;
    // Alice alone gets a gameplay record. Her entry should hold one key and the other two none.
    GamePlayDataManager::Instance().UpdateGamePlayData(Ref(0), Data::MissionType::RoundWin, record);
    Game(*_server).MatchStartTime = IGameManager::Clock::time_point(std::chrono::seconds(1767000000));

    // The entry lets the test recognise this answer when the task hands it back.
    orchestrator::ReportMatchResultResponse answer;
    answer.add_resultentries()->set_uid("alice:dev-1");
    _orchestrator.Enqueue(OrchestratorServiceClient::ReportPath,
                          Vantrel::Testing::CallScript().Answer(answer));
    Platform::Task<orchestrator::ReportMatchResultResponse> report =
        client->ReportResultInTask(false, {"alice:dev-1", "bot-3"});
    ASSERT_TRUE(StepInRealTimeUntil([&] { return report.IsCompleted(); }));
    ASSERT_TRUE(report.IsCompletedSuccessfully());
    EXPECT_EQ(report.GetResult().resultentries(0).uid(), "alice:dev-1");

    const std::vector<orchestrator::ReportMatchResultRequest> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const orchestrator::ReportMatchResultRequest& sent = reports[0];
    EXPECT_EQ(UidsOf(sent), c.order);
    // Participants and gameplay data are parallel lists: entry i of one belongs to entry i of the
    // other, so their sizes must agree.
    ASSERT_EQ(sent.orderedgameplaydata_size(), sent.orderedparticipants_size());
    for (int i = 0; i < sent.orderedparticipants_size(); ++i)
    {
        const commons::MatchParticipant& participant = sent.orderedparticipants(i);
        SCOPED_TRACE(participant.uid());
        // Leads from the rank back to the player's index. In the Main case rank 0 is bob, index 1,
        // so hero id 102 and an alive time of 11 are expected there.
        const std::size_t index = participant.uid() == "alice:dev-1" ? 0
                                  : participant.uid() == "bob:dev-2" ? 1
                                                                     : 2;
        EXPECT_EQ(participant.heroid(), std::to_string(101 + index));
        EXPECT_FLOAT_EQ(participant.score(), c.scores[index]);
        EXPECT_FLOAT_EQ(participant.alivetimesec(), 10.0f + static_cast<float>(index));
        EXPECT_EQ(participant.dnf(), c.dnf[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(participant.nickname().empty());
        EXPECT_EQ(participant.mmr(), 0.0f);
        // Alice's record stands beside Alice, wherever she ranks.
        EXPECT_EQ(sent.orderedgameplaydata(i).keys_size(), index == 0 ? 1 : 0);
    }
    EXPECT_EQ(sent.roomid(), "room-7");
    EXPECT_EQ(sent.gamemode(), c.gameMode);
    EXPECT_EQ(sent.matchtype(), c.matchType);
    EXPECT_EQ(sent.mapcreatorid(), "Vantrel");
    EXPECT_EQ(sent.mapname(), "first-steps");
    EXPECT_TRUE(sent.mmrdryrun()) << "commit false is a dry run";
    EXPECT_EQ(sent.matchstarttimestamp().seconds(), 1767000000);
    EXPECT_TRUE(sent.has_matchendtimestamp());
    // The test sets a start time but no MatchEndTime, and the field is still sent.
    EXPECT_EQ(sent.matchendtimestamp().seconds(), -62135596800)
        << "the unset end: the first instant of year 1";
    EXPECT_EQ(std::vector<std::string>(sent.uidstoreward().begin(), sent.uidstoreward().end()),
              (std::vector<std::string>{"alice:dev-1", "bot-3"}));
}

// The mode names become part of the test names. GoogleTest needs them to be unique and made of
// letters, digits or underscores, so a second case for the same mode would need another name.
INSTANTIATE_TEST_SUITE_P(Modes, MatchReportModeTest, ::testing::ValuesIn(ReportModeCases()),
                         [](const ::testing::TestParamInfo<ReportModeCase>& info)
                         { return info.param.gameMode; });

TEST_F(MatchReportTest, OnlyTheReservationsUidsAndTheServersOwnBotsAreReportedOrRewarded)
{
    StartReservedMatch(Data::ModeType::Main, commons::MAIN);
    // Bob's connection stands under an id of its own making, past the admission.
    Game(*_server).SetPlayerLoaded(Ref(1), "bot-9");
    _orchestrator.Enqueue(OrchestratorServiceClient::ReportPath,
                          Vantrel::Testing::CallScript().Answer(orchestrator::ReportMatchResultResponse()));
    Platform::Task<orchestrator::ReportMatchResultResponse> report =
        client->ReportResultInTask(true, {"alice:dev-1", "bot-9", "mallory:x", "bot-3", "bob:dev-2"});
    ASSERT_TRUE(StepInRealTimeUntil([&] { return report.IsCompleted(); }));
    ASSERT_EQ(Reports().size(), 1u);
    const orchestrator::ReportMatchResultRequest sent = Reports()[0];
    const std::vector<std::string> participants = UidsOf(sent);
    // Compared as sets, since the rank order is not the point here.
    EXPECT_EQ(std::set<std::string>(participants.begin(), participants.end()),
              (std::set<std::string>{"alice:dev-1", "bot-3"}));
    EXPECT_EQ(sent.orderedgameplaydata_size(), 2);
    EXPECT_EQ(std::vector<std::string>(sent.uidstoreward().begin(), sent.uidstoreward().end()),
              (std::vector<std::string>{"alice:dev-1", "bot-3", "bob:dev-2"}))
        << "a reserved uid is rewarded even when its player is not loaded under it";
    EXPECT_FALSE(sent.mmrdryrun());
}

// Sends a retire report for bob and then the final report, whose first attempt fails. The recorded
// calls are therefore 0 for the retire report, 1 for the failed attempt and 2 for its retry, and
// the checks at the end use these indexes.
TEST_F(MatchReportTest, ARetireReportAndTheFinalReportSplitTheUidsAndARetriedReportIsSentUnchanged)
{
    StartReservedMatch(Data::ModeType::Main, commons::MAIN);
    orchestrator::ReportMatchResultResponse retired;
    retired.add_resultentries()->set_uid("bob:dev-2");
    _orchestrator.Enqueue(OrchestratorServiceClient::ReportPath,
                          Vantrel::Testing::CallScript().Answer(retired));
    // The last argument marks a retirement. It becomes a dry run in the report, while the final
    // event below passes false and is committed.
    InGameRaceResultSyncEvent::Trigger(InGameRaceResultSyncEvent::E::ReceiveGameResultDedi,
                                       std::vector<std::string>{"bob:dev-2"}, true);
    // The first report has to take its script before more are queued, or the reports could meet
    // the wrong answers.
    ASSERT_TRUE(StepInRealTimeUntil([&] { return Reports().size() == 1; }));

    // The final report fails once; the state moves on before the retry.
    _orchestrator.Enqueue(OrchestratorServiceClient::ReportPath,
                          Vantrel::Testing::CallScript().Fail(grpc::StatusCode::UNAVAILABLE, "busy"));
    orchestrator::ReportMatchResultResponse final;
    final.add_resultentries()->set_uid("alice:dev-1");
    _orchestrator.Enqueue(OrchestratorServiceClient::ReportPath,
                          Vantrel::Testing::CallScript().Answer(final));
    // Set only after the retire report has gone out, so that report still carries the unset end
    // and the final one carries this time.
    Game(*_server).MatchEndTime = IGameManager::Clock::time_point(std::chrono::seconds(1767000600));
    // Bob is named again although his retire report has already covered him. The final report is
    // expected to reward only alice and the bot.
    InGameRaceResultSyncEvent::Trigger(InGameRaceResultSyncEvent::E::ReceiveGameResultDedi,
                                       std::vector<std::string>{"alice:dev-1", "bob:dev-2", "bot-3"}, false);
    // Waits for the failed attempt to end, so that the change below falls between the failure and
    // the retry.
    ASSERT_TRUE(StepInRealTimeUntil(
        [&]
        {
            const auto calls = _orchestrator.Calls(OrchestratorServiceClient::ReportPath);
            return calls.size() >= 2 && calls[1].Finished();
        }));
    // A retry that built its request anew would pick up this alive time and differ from the failed
    // attempt.
    PlayerOf(Ref(0)).SetAliveTime(99.0);
    ASSERT_TRUE(StepInRealTimeUntil([&] { return Reports().size() == 3; }));
    // The retry should have finished on the server before the recorded calls are copied for the
    // checks.
    StepInRealTimeUntil([&]
                        { return _orchestrator.Calls(OrchestratorServiceClient::ReportPath)[2].Finished(); });

    const std::vector<Vantrel::Testing::RecordedCall> calls =
        _orchestrator.Calls(OrchestratorServiceClient::ReportPath);
    const std::vector<orchestrator::ReportMatchResultRequest> reports = Reports();
    EXPECT_TRUE(reports[0].mmrdryrun());
    EXPECT_EQ(std::vector<std::string>(reports[0].uidstoreward().begin(), reports[0].uidstoreward().end()),
              (std::vector<std::string>{"bob:dev-2"}));
    EXPECT_EQ(reports[0].matchendtimestamp().seconds(), -62135596800);
    EXPECT_EQ(UidsOf(reports[0]).size(), 3u) << "a retire report lists every loaded player";
    EXPECT_FALSE(reports[1].mmrdryrun());
    // A set again: which uids are rewarded matters here, not their order.
    EXPECT_EQ(std::set<std::string>(reports[1].uidstoreward().begin(), reports[1].uidstoreward().end()),
              (std::set<std::string>{"alice:dev-1", "bot-3"}));
    EXPECT_EQ(reports[1].matchendtimestamp().seconds(), 1767000600);
    EXPECT_EQ(calls[2].Requests()[0], calls[1].Requests()[0]) << "the retry sends the request that failed";
    EXPECT_EQ(Vantrel::Testing::HexBytes(calls[2].Requests()[0]).find("99"), std::string::npos);
}

} // namespace
} // namespace Vantrel::Engine::Testing
