/*
 * Drives a headless server with three clients through the reporting of match results, from the
 * sync event to the process's quit request. The fixture reserves and loads a user id per client,
 * and the tests script the reporter's answers or failures before raising the event. The server
 * then passes results to the clients, starts a bounded wait for them to leave, and reports
 * Terminated or Failed along with the quit. Further tests cover where the bound of that wait comes
 * from, a player retiring early, and a time attack that ends when its last human leaves.
 */
#include "tests/support/match/MatchFixture.h"

#include "framework/tools/CommandLineUtils.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "platform/engine/Application.h"

namespace Vantrel::Engine::Testing
{
namespace
{

class ReservedPlayers final : public IOrchestratorServiceClient
{
public:
    std::vector<commons::PlayerEntry> players;
    const std::vector<commons::PlayerEntry>* Players() const override { return &players; }
};

// A dedicated server (the headless build) and three clients: the race results come from the orchestrator's
// scripted answers to the match report.
class DedicatedResultTest : public MatchFixture
{
protected:
    // Brings the match to the point where a result can be reported: each client's user id is
    // reserved and then reported as loaded, and the server must list all three. The assertions
    // return only from this helper, so a failure here does not stop the calling test's body.
    void StartServerMatch(Data::ModeType mode = Data::ModeType::Main)
    {
        ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
        StartMatch(GameMode::Server, 3, 0, mode);
        _lifecycle = &Platform::GameObject::Create("Orchestrator").AddComponent<RecordingLifecycle>();
        for (NetworkRunner* client : _clients)
        {
            const std::string uid = Uid(*client);
            _reserved.players.emplace_back().set_userid(uid);
            Game(*client).RPC_ReportLoaded(uid);
        }
        ASSERT_GE(StepUntil([&] { return Game(*_server).LoadedPlayers().size() == 3; }), 0);
    }
    static std::string Uid(NetworkRunner& client)
    {
        return "user-" + std::to_string(client.LocalPlayer().PlayerId());
    }
    // Keeps the order of _clients, so index i of the result names the user of _clients[i].
    std::vector<std::string> Uids() const
    {
        std::vector<std::string> uids;
        for (NetworkRunner* client : _clients)
        {
            uids.push_back(Uid(*client));
        }
        return uids;
    }
    void RaiseFinal() { Raise(Uids(), false); }
    void Raise(std::vector<std::string> uids, bool retire)
    {
        InGameRaceResultSyncEvent::Trigger(InGameRaceResultSyncEvent::E::ReceiveGameResultDedi,
                                           std::move(uids), retire);
    }
    // The count is a minimum, and all_of is true for an empty list, so this says nothing once
    // _clients has been cleared.
    bool AllClientsReceived(int calls)
    {
        return std::all_of(_clients.begin(), _clients.end(),
                           [&](NetworkRunner* c) { return RaceResults(*c).ResultsReceived() >= calls; });
    }
    // Each player's object is looked up and despawned on the server before its client shuts down.
    // The shutdown tasks are kept in the fixture.
    void LeaveAll()
    {
        for (NetworkRunner* client : _clients)
        {
            IPlayer* player = PlayerManager::Get(client->LocalPlayer());
            ASSERT_NE(player, nullptr);
            _server->Despawn(*player->NetObject());
            _leaving.push_back(client->Shutdown(false));
        }
    }

    ReservedPlayers _reserved;
    // Declared after _reserved so that it is destroyed first and the registered pointer does not
    // outlive the object.
    ScopedInstance<IOrchestratorServiceClient> _reservedInstance{&_reserved};
    ScriptedMatchReporter _reporter;
    RecordingResultScreens _screens;
    RecordingLifecycle* _lifecycle = nullptr;
    std::vector<Platform::Task<>> _leaving;
};

TEST_F(DedicatedResultTest,
       TheGameResultReportsTheLoadedPlayersAndEveryClientShowsItsOwnRewardsAfterTheCutScene)
{
    StartServerMatch();
    const std::vector<std::string> uids = Uids();
    // ResultEntry and GameResultResponse order their numbers differently: 100, 50, 7, 3.5 here
    // comes back below as 100, 3.5, 50, 7.
    _reporter.Answer({ResultEntry(uids[0], 100, 50, 7, 3.5f, 2, 1), ResultEntry(uids[1], 60, 30, 5, -1.25f),
                      ResultEntry(uids[2], 20, 10, 2, -2.0f)});
    Phases(*_server).ChangeState(GamePhase::GameResult);
    ASSERT_GE(StepUntil([&] { return AllClientsReceived(1); }), 0);
    ASSERT_EQ(_reporter.calls.size(), 1u);
    EXPECT_TRUE(_reporter.calls[0].commit);
    EXPECT_EQ(std::set<std::string>(_reporter.calls[0].uids.begin(), _reporter.calls[0].uids.end()),
              std::set<std::string>(uids.begin(), uids.end()));
    const GameResultResponse first = RaceResults(*_clients[0]).LastOwnResult();
    EXPECT_EQ(first, (GameResultResponse{_clients[0]->LocalPlayer(), 100, 3.5f, 50.0f, 7, 2, 1}));
    EXPECT_EQ(RaceResults(*_clients[1]).LastOwnResult().Mmr, -1.25f);
    EXPECT_TRUE(RaceResults(*_server).LastOwnResult().PlayerRef.IsNone()) << "the server shows nothing";
    EXPECT_EQ(_screens.Count("open"), 0) << "not before the cut-scene delay";
    // Allows 60 * 5 = 300 steps, five seconds at 60 steps a second, for the delay to pass on all
    // three clients.
    ASSERT_GE(StepUntil([&] { return _screens.Count("open") == 3; }, 60 * 5), 0);
    EXPECT_TRUE(RaceResults(*_server).QuitWaitStarted());
    EXPECT_FALSE(Platform::Application::IsQuitRequested()) << "players are still there";
    LeaveAll();
    ASSERT_GE(StepUntil([] { return Platform::Application::IsQuitRequested(); }), 0);
    EXPECT_EQ(Platform::Application::ExitCode(), 0);
    EXPECT_EQ(_lifecycle->reported,
              std::vector<Core::DedicatedServerLifecycle>{Core::DedicatedServerLifecycle::Terminated});
}

TEST_F(DedicatedResultTest, AFailedReportIsRetriedWithBackOffAndNoUidIsReportedTwice)
{
    StartServerMatch();
    const std::vector<std::string> uids = Uids();
    // Two raises and two scripted failures, each followed by one retry, add up to the four calls
    // awaited below.
    _reporter.Fail(2);
    _reporter.Answer({ResultEntry(uids[0], 1, 1, 1, 1.0f), ResultEntry(uids[1], 2, 2, 2, 2.0f),
                      ResultEntry(uids[2], 3, 3, 3, 3.0f)});
    RaiseFinal();
    RaiseFinal();
    EXPECT_EQ(_reporter.calls.size(), 2u) << "the second call finds every uid pending";
    EXPECT_TRUE(_reporter.calls[1].uids.empty());
    ASSERT_GE(StepUntil([&] { return _reporter.calls.size() == 4; }, 60 * 10), 0);
    ASSERT_GE(StepUntil([&] { return AllClientsReceived(1); }), 0);
    EXPECT_EQ(RaceResults(*_clients[2]).LastOwnResult().Gold, 3);
    EXPECT_TRUE(RaceResults(*_server).Book().IsReported(uids[0]));
    EXPECT_FALSE(Platform::Application::IsQuitRequested());
}

TEST_F(DedicatedResultTest, AFinalReportThatKeepsFailingSendsZeroResultsReportsFailedAndQuits)
{
    StartServerMatch();
    // Exactly as many failures as attempts, so no attempt can succeed, and the call count at the
    // end shows that nothing tries further.
    _reporter.Fail(InGameRaceResultSyncManager::ReportAttempts);
    RaiseFinal();
    ASSERT_GE(StepUntil([] { return Platform::Application::IsQuitRequested(); }, 60 * 30), 0);
    ASSERT_GE(StepUntil([&] { return AllClientsReceived(1); }), 0);
    for (NetworkRunner* client : _clients)
    {
        EXPECT_EQ(RaceResults(*client).LastOwnResult(),
                  (GameResultResponse{client->LocalPlayer(), 0, 0, 0, 0, 0, 0}));
    }
    EXPECT_EQ(_reporter.calls.size(), static_cast<std::size_t>(InGameRaceResultSyncManager::ReportAttempts));
    EXPECT_EQ(_lifecycle->reported,
              std::vector<Core::DedicatedServerLifecycle>{Core::DedicatedServerLifecycle::Failed});
    EXPECT_FALSE(RaceResults(*_server).Book().IsReported(Uids()[0])) << "sendable again";
}

TEST_F(DedicatedResultTest, AClientThatNeverLeavesKeepsTheServerOnlyUntilTheBound)
{
    StartServerMatch();
    // The bound is set before the wait begins. 29 simulated seconds must pass without a quit, and
    // the next two must bring it, so the checks bracket 30.
    RaceResults(*_server).SetQuitWaitSeconds(30.0f);
    const std::vector<std::string> uids = Uids();
    _reporter.Answer({ResultEntry(uids[0], 1, 1, 1, 1.0f)});
    RaiseFinal();
    ASSERT_GE(StepUntil([&] { return RaceResults(*_server).QuitWaitStarted(); }), 0);
    Step(60 * 29);
    EXPECT_FALSE(Platform::Application::IsQuitRequested());
    ASSERT_GE(StepUntil([] { return Platform::Application::IsQuitRequested(); }, 60 * 2), 0);
    EXPECT_EQ(_lifecycle->reported,
              std::vector<Core::DedicatedServerLifecycle>{Core::DedicatedServerLifecycle::Terminated});
    EXPECT_EQ(RaceResults(*_server).QuitWaitSeconds(), 30.0f);
    EXPECT_EQ(InGameRaceResultSyncManager::DefaultQuitWaitSeconds, 120.0f);
}

// The server's command line, restored afterwards.
class CommandLineGiven
{
public:
    // The old arguments are saved before they are replaced. A program name goes in front because
    // the first argument is by convention not an option.
    explicit CommandLineGiven(std::vector<std::string> args) : _saved(Core::CommandLineUtils::Args())
    {
        args.insert(args.begin(), "vantrel-server");
        Core::CommandLineUtils::SetArgs(std::move(args));
    }
    ~CommandLineGiven() { Core::CommandLineUtils::SetArgs(_saved); }
    CommandLineGiven(const CommandLineGiven&) = delete;
    CommandLineGiven& operator=(const CommandLineGiven&) = delete;

private:
    std::vector<std::string> _saved;
};

TEST_F(DedicatedResultTest, TheQuitWaitBoundComesFromTheCommandLineAndABadValueKeepsTheDefault)
{
    struct Case
    {
        std::vector<std::string> args;
        float seconds;
        bool warned;
    };
    // A value counts only if all of its text is a finite number of at least 0: "30s" fails on its
    // last letter, and "inf" and "nan" fail although they are valid float spellings. 0 is accepted
    // and not taken for a missing value.
    const std::vector<Case> cases = {
        {{}, 120.0f, false},
        {{"-quit-wait-seconds", "45"}, 45.0f, false},
        {{"-quit-wait-seconds", "0"}, 0.0f, false},
        {{"-quit-wait-seconds", "2.5"}, 2.5f, false},
        {{"-quit-wait-seconds", "-1"}, 120.0f, true},
        {{"-quit-wait-seconds", "soon"}, 120.0f, true},
        {{"-quit-wait-seconds", "30s"}, 120.0f, true},
        {{"-quit-wait-seconds", "inf"}, 120.0f, true},
        {{"-quit-wait-seconds", "nan"}, 120.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args.empty() ? std::string("none") : c.args.back());
        // Lives for one pass of the loop, so every case starts from the original arguments.
        CommandLineGiven given(c.args);
        EXPECT_EQ(InGameRaceResultSyncManager::QuitWaitSecondsFromCommandLine(), c.seconds);
        // The message carries the rejected text, so a warning from an earlier case cannot satisfy
        // a later one, and cases without a warning check that it is absent.
        EXPECT_EQ(Logged("-quit-wait-seconds takes a number of seconds of at least 0, not \"" +
                         (c.args.empty() ? std::string() : c.args.back()) + "\""),
                  c.warned);
    }
}

TEST_F(DedicatedResultTest, AServerStartedWithAQuitWaitBoundQuitsWhenItEnds)
{
    // Must come before the match starts, so that the server's result manager finds the option when
    // it takes its bound.
    CommandLineGiven given({"-quit-wait-seconds", "10"});
    StartServerMatch();
    EXPECT_EQ(RaceResults(*_server).QuitWaitSeconds(), 10.0f);
    _reporter.Answer({ResultEntry(Uids()[0], 1, 1, 1, 1.0f)});
    RaiseFinal();
    ASSERT_GE(StepUntil([&] { return RaceResults(*_server).QuitWaitStarted(); }), 0);
    Step(60 * 9);
    EXPECT_FALSE(Platform::Application::IsQuitRequested());
    ASSERT_GE(StepUntil([] { return Platform::Application::IsQuitRequested(); }, 60 * 2), 0);
    EXPECT_EQ(_lifecycle->reported,
              std::vector<Core::DedicatedServerLifecycle>{Core::DedicatedServerLifecycle::Terminated});
}

TEST_F(DedicatedResultTest, ARetireIsADryRunWhoseRewardsTheFinalAnswerOnlyUpdatesInRating)
{
    StartServerMatch();
    const std::vector<std::string> uids = Uids();
    _reporter.Answer({ResultEntry(uids[0], 40, 20, 4, -1.0f)});
    Raise({uids[0]}, true);
    ASSERT_GE(StepUntil([&] { return AllClientsReceived(1); }), 0);
    EXPECT_FALSE(_reporter.calls[0].commit);
    EXPECT_EQ(RaceResults(*_clients[0]).LastOwnResult().Gold, 40);
    EXPECT_EQ(_screens.Count("bottom"), 1) << "the retired player's bottom bar";
    EXPECT_FALSE(RaceResults(*_server).QuitWaitStarted())
        << "a retire outside time attack starts no quit wait";

    // The scripted 999s must not reach the retired player: gold 40 and the 20 and 4 beside it stay
    // from the dry run, and only the rating moves from -1 to -3.
    _reporter.Answer({ResultEntry(uids[0], 999, 999, 999, -3.0f), ResultEntry(uids[1], 5, 5, 5, 0.5f),
                      ResultEntry(uids[2], 6, 6, 6, 0.5f)});
    RaiseFinal();
    ASSERT_GE(StepUntil([&] { return AllClientsReceived(2); }), 0);
    EXPECT_EQ(_reporter.calls[1].uids, (std::vector<std::string>{uids[1], uids[2]}));
    EXPECT_EQ(RaceResults(*_clients[0]).LastOwnResult(),
              (GameResultResponse{_clients[0]->LocalPlayer(), 40, -3.0f, 20.0f, 4, 0, 0}));
    EXPECT_TRUE(RaceResults(*_server).QuitWaitStarted());
}

TEST_F(DedicatedResultTest, ATimeAttackWithoutHumansLeftEndsInTheGameResult)
{
    StartServerMatch(Data::ModeType::TimeAttack);
    SpawnAllRunners();
    Phases(*_server).ChangeState(GamePhase::Running);
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    // Half a second in Running with players present shows that it is their leaving that ends the
    // mode.
    Step(30);
    EXPECT_EQ(Phases(*_server).CurrentPhase(), GamePhase::Running);
    LeaveAll();
    // LeaveAll leaves the pointers of the stopped clients in the list, so they are dropped before
    // stepping on.
    _clients.clear();
    ASSERT_GE(StepUntil([&] { return Phases(*_server).CurrentPhase() == GamePhase::GameResult; }), 0);
    EXPECT_TRUE(Logged("No user left in TIMEATTACK headless mode; ending the game."));
}

} // namespace
} // namespace Vantrel::Engine::Testing
